// The button that buys the selected tower's next level.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace hexward {

class PowerButton : public Behaviour {
public:
    Button& GetButton() const { return *button; }
    // For a selected tower that has a next level.
    void UpdateButton();

private:
    void Load(const Fields& fields) override;
    void Start() override;
    void OnMoney(int money);

    Ref<Label> priceTextMesh;
    Ref<SceneObject> lock_image;
    Ref<Image> tower;
    Ref<Button> button;

    int actualPrice = 0;
    bool isUpgrading = false;
};

}  // namespace hexward
