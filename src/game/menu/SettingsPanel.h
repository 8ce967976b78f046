// Keeps the two settings toggles in the preferences, where the next level reads them.
#pragma once

#include "engine/ui/Toggle.h"

namespace hexward {

class SettingsPanel : public Behaviour {
public:
    void OnToggleFps();
    void OnMeshDeform();

private:
    void Load(const Fields& fields) override;
    void Start() override;

    Ref<Toggle> fps;
    Ref<Toggle> meshDeform;
};

}  // namespace hexward
