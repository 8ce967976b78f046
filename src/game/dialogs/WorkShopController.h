// The workshop: the player fills each of its slots with a tower, and it answers with their types.
// Open it under "Canvas", where its slots open the tower sheet: that then comes up in front of it.
#pragma once

#include "engine/core/AppStatic.h"
#include "engine/scene/Template.h"
#include "game/dialogs/DialogBase.h"
#include "game/dialogs/WorkShopSlot.h"

#include <vector>

namespace hexward {

class WorkShopController : public DialogBase<std::vector<TowerType>> {
public:
    static inline std::vector<Ref<WorkShopSlot>>& workShopSlots = AppStatic();
    // A slot was filled or emptied.
    static inline Subject<TowerSlot>& slotSelected = AppStatic();

    void CreateSlots(int count);
    void OnClose() { StartHide(); }

private:
    void Load(const Fields& fields) override;
    void Start() override;
    void OnSelectSlot();
    void OnStartGame();

    Ref<SceneObject> content;
    Ref<Button> startGame;
    Template slot;
};

}  // namespace hexward
