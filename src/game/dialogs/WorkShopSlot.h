// A place for one tower in the workshop. A click empties it and opens the tower sheet to fill it anew.
#pragma once

#include "engine/reactive/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/model/ScriptablePlayerData.h"

#include <vector>

namespace hexward {

class WorkShopSlot : public Behaviour {
public:
    // The types in the slots that are filled.
    static std::vector<TowerType> GetSelectedTanks();

    int id = 0;
    TowerSlot slot;

private:
    void Load(const Fields& fields) override;
    void Start() override;
    Task<> OnClick();
    void Hold(TowerSlot value);
    void Refresh();

    Ref<Image> background;
    Ref<Image> tank;
    Ref<Button> button;
    // The background when it is filled, and when it is empty.
    Sprite black;
    Sprite white;
};

}  // namespace hexward
