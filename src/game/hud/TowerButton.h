// A tower on the bar. Pressing it picks the tower up, once it is unlocked and while the money suffices.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/model/Enums.h"

namespace hexward {

class TowerButton : public Behaviour {
public:
    // Before its first frame. Its object takes the type's name.
    void Initialize(TowerType type);

private:
    void Load(const Fields& fields) override;
    void Start() override;
    void OnPointerDown();
    void OnPlayerLevel(int level);
    void OnMoney(int money);

    Ref<SceneObject> lockImage;
    Ref<SceneObject> noMoneyImage;
    Ref<Button> button;
    Ref<Image> image;
    Ref<Label> priceText;

    TowerType towerType{};
    int price = 0;
    int _unlockAtLevel = 0;
    bool isLocked = true;
};

}  // namespace hexward
