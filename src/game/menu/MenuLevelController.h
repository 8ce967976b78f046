// Shows the player's level, and the way to the next as a bar.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace hexward {

class MenuLevelController : public Behaviour {
private:
    void Load(const Fields& fields) override;
    void Start() override;

    Ref<UiRect> progressRect;
    Ref<Image> progressImage;
    Ref<Label> level;
};

}  // namespace hexward
