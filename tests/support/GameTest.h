// The fixture of tests that play the real game through the driver.
//
//     TEST_F(LampTest, GoesOut) {
//         options.fps = 20;
//         LoadLevel(R"({"uuid": "test", ...})");
//         Run("build GUN 2 1\n start\n wait 5");
//         EXPECT_EQ(State().money, 100);
//     }
#pragma once

#include "engine/ecs/World.h"
#include "engine/reactive/Subject.h"
#include "playtest/Driver.h"
#include "support/LogCheck.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <deque>
#include <memory>

namespace hexward {

// The test fails on a logged error that it has not announced with `log.ExpectError`.
class GameTest : public testing::Test {
protected:
    LogCheck log;
    // Holds the test's own assets and its preferences file, if it asks for one.
    TempFolder folder;
    // Read when the game starts.
    PlaytestOptions options{.assets = folder.Path("assets")};

    // Stands in for the shipped file of that name, such as "Settings/EnemySettings.json".
    // The game reads most files once, so add it before it is needed.
    void AddAsset(const std::string& file, std::string_view contents) { folder.Write("assets/" + file, contents); }

    // The first call starts the game, in the menu.
    Driver& Play();
    // Ends the game, so that the next call starts it afresh. Only a preferences file carries anything over.
    void Quit() { driver.reset(); }

    // Plays a level given as JSON, up to the moment when its portals are open.
    void LoadLevel(std::string_view json);
    // Runs commands, one a line, and returns what they printed.
    std::string Run(std::string_view script);
    GameState State() { return Play().State(); }

    // The nearest object of that name in the scene. Throws when there is none.
    static SceneObject& Named(std::string_view name);
    // False too for a control that is covered or not on screen.
    static bool CanPress(std::string_view name);
    // Whether a control that must be within reach is enabled.
    static bool IsOffered(std::string_view name) { return FindControl(name).value().interactable; }

    template <class Component>
    static Component& Of(Entity entity) {
        return World::Get().Get<Component>(entity);
    }

    // Everything that the stream carries from now on.
    template <class T>
    const std::deque<T>& Listen(const Stream<T>& stream) {
        const auto heard = std::make_shared<std::deque<T>>();
        kept.push_back(heard);
        stream.Subscribe(listening, [heard](const T& value) { heard->push_back(value); });
        return *heard;
    }

private:
    std::unique_ptr<Driver> driver;
    int levelsAdded = 0;
    std::vector<std::shared_ptr<void>> kept;

protected:
    // The owner of the test's own subscriptions. It comes last, so that they end before the game does.
    Lifetime listening;
};

}  // namespace hexward
