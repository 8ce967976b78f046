// The fixture of the dialogs. For those that open during a level, it has a hall with a corridor to each portal.
#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/HexMap.h"
#include "engine/scene/Scenes.h"
#include "game/dialogs/DialogService.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/services/PlayerDataService.h"
#include "support/GameTest.h"
#include "support/LevelText.h"

namespace hexward {

class DialogFixture : public GameTest {
protected:
    // The only way to the end portal.
    static constexpr Cell kCorridor{3, 1};

    void LoadHall() {
        LoadLevel(LevelText(
            {"#######", "###S###", "###.###", ".......", ".......", ".......", ".......", "###.###", "###E###"}));
    }

    static SceneObject& Dialogs() { return Game::canvasDialog->Object(); }

    // Puts a gun on the cell that a press at that point of the screen would select, and leaves it unselected.
    static void GunBelow(Vec2 screenPoint) {
        const Cell cell = HexMap::WorldToCell(Camera::Current().ScreenToWorld(screenPoint));
        GameEvents::mouseClickChooseTile.Publish({TowerType::GUN, HexMap::CellToWorld(cell)});
        GameEvents::unselectTower.Publish(Empty::_);
    }

    static void GainPlayerLevels(int count) {
        for (int i = 0; i < count; ++i) {
            PlayerDataService::AddXP(PlayerDataService::GetXpToLevel(PlayerDataService::GetActualLevel() + 1));
        }
    }

    // Adds the dialog's answer to `answers`, once there is one.
    template <class T>
    static void Open(DialogTask<T> dialog, std::vector<std::optional<T>>& answers) {
        hexward::Run(Scenes::Get().SceneLifetime(), Record(std::move(dialog), answers));
    }

private:
    template <class T>
    static Task<> Record(DialogTask<T> dialog, std::vector<std::optional<T>>& answers) {
        auto answer = co_await dialog;
        answers.push_back(std::move(answer));
    }
};

// Played by touch and by mouse.
class AnyPointerTest : public DialogFixture, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        options.mouse = GetParam();
        LoadHall();
    }
};

inline std::string PointerName(const testing::TestParamInfo<bool>& info) {
    return info.param ? "Mouse" : "Touch";
}

}  // namespace hexward
