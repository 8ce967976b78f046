/*
 * Starts the game on first use and puts what a test does to it through that one driver, so levels
 * and scripts act on the same running game.
 */
#include "support/GameTest.h"

#include "engine/scene/Scenes.h"
#include "playtest/Script.h"

#include <sstream>

namespace hexward {

Driver& GameTest::Play() {
    if (!driver) driver = std::make_unique<Driver>(options);
    return *driver;
}

void GameTest::LoadLevel(std::string_view json) {
    // Each level gets a path of its own, Levels/Test_1 and then Levels/Test_2, because a file that
    // the game has read may not be read again.
    const std::string path = "Levels/Test_" + std::to_string(++levelsAdded);
    AddAsset(path + ".json", json);
    Play().Level(path);
}

std::string GameTest::Run(std::string_view script) {
    std::ostringstream printed;
    RunScript(Play(), script, printed);
    return printed.str();
}

SceneObject& GameTest::Named(std::string_view name) {
    SceneObject* object = Scenes::Get().Root().FindBelow(name);
    if (!object) throw std::runtime_error("no object is named " + std::string(name));
    return *object;
}

bool GameTest::CanPress(std::string_view name) {
    const auto control = FindControl(name);
    return control && control->interactable;
}

}  // namespace hexward
