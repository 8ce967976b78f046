// The fixture of tests that stay in the menu, with levels of their own: "Level 1" and so on.
#pragma once

#include "engine/scene/Scenes.h"
#include "support/GameTest.h"

#include <fmt/core.h>

namespace hexward {

class MenuTest : public GameTest {
protected:
    // Writes that many levels, and gives the planet record that lists them.
    std::string PlanetWith(int levels, std::string_view name = "Verdant") {
        std::string paths;
        for (int number = 1; number <= levels; ++number) {
            const std::string path = fmt::format("Levels/Row{}", number);
            AddAsset(path + ".json", fmt::format(R"({{"uuid": "row{0}", "levelName": "Level {0}", "life": 17,
                "startMoney": 1250, "map": {{"origin": [0, 0], "rows": ["S...E"]}}, "waves": {{"context": [
                {{"enemyCounts": [{{"enemy": "TRIANGLE", "count": 1, "durationSeconds": 1}}]}}]}}}})",
                                                 number));
            paths += fmt::format(R"({}"{}")", number > 1 ? "," : "", path);
        }
        return fmt::format(R"({{"planetPrefab": "Planets/{}", "levels": [{}]}})", name, paths);
    }

    void AddPlanets(const std::string& path, const std::string& records) {
        AddAsset(path + ".json", R"({"planets": [)" + records + "]}");
    }
};

}  // namespace hexward
