#include "support/GameTest.h"

#include <sstream>

#include "playtest/Script.h"

namespace hexward {

Driver& GameTest::Play() {
    if (!driver) driver = std::make_unique<Driver>(options);
    return *driver;
}

void GameTest::LoadLevel(std::string_view json) {
    const std::string path = "Levels/Test_" + std::to_string(++levelsAdded);
    AddAsset(path + ".json", json);
    Play().Level(path);
}

std::string GameTest::Run(std::string_view script) {
    std::ostringstream printed;
    RunScript(Play(), script, printed);
    return printed.str();
}

}  // namespace hexward
