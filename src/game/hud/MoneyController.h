// The bank: it turns every change of money into the new balance, and shows it.
#pragma once

#include "engine/ui/Label.h"

namespace hexward {

class MoneyController : public Behaviour {
    void Load(const Fields& fields) override;
    void Start() override;

    Ref<Label> textMesh;
};

}  // namespace hexward
