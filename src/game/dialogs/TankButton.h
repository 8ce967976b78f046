// A tower's card on the sheet. Pressing it picks the tower up, once it is unlocked and the money suffices.
#pragma once

#include "engine/core/AppStatic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/model/Enums.h"

namespace hexward {

class TankButton : public Behaviour, public PointerDownHandler {
public:
    // A card has started the placement of that type.
    static inline Subject<TowerType>& selectTank = AppStatic();

    TowerType type{};

    void setSprite(Sprite sprite) { image->sprite = sprite; }
    void setTowerName(std::string name) { title->text = std::move(name); }
    void setCost(int price);

    void Enable();
    void NoMoney();
    void Locked();

    void OnPointerDown(const PointerEvent& event) override;

private:
    void Load(const Fields& fields) override;
    void OnCreate() override;
    void OnPlayerLevelUp(int level);
    void OnChangeMoney(int balance);
    void DisableButton() { SetAvailable(false); }
    void SetAvailable(bool available);

    Ref<SceneObject> lockSprite;
    Ref<SceneObject> noMoneySprite;
    Ref<Image> image;
    Ref<Label> title;
    Ref<Label> money;
    Ref<Button> _button;

    // -1 until a price is set.
    int moneyCost = -1;
    bool isLocked = false;
};

}  // namespace hexward
