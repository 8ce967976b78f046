// A running engine with a camera and one sprite, for the tests of what is drawn.
#pragma once

#include "engine/app/Application.h"
#include "support/LogCheck.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace hexward {

class StageTest : public testing::Test {
protected:
    // The world's origin is at (540, 960), a world unit is 100 pixels, and the default particle is one unit square.
    StageTest() {
        assets.Write("Sprites/Particles/dot.svg", R"(<svg stroke-width="3" viewBox="0 0 200,200"/>)");
        Place(R"({"Camera": {"orthographicSize": 9.6}})");
    }

    static SceneObject& Place(const std::string& json) {
        return Template::FromData(Data::FromText(json, "stage")).Instantiate(Scenes::Get().Root());
    }

    // The upright box round each quad that is drawn, in order.
    std::vector<Rect> DrawnQuads() {
        app.Draw(list);
        std::vector<Rect> quads;
        for (auto rest = list.Vertices(); !rest.empty(); rest = rest.subspan(6)) {
            const Vec2 low = glm::round(glm::min(rest[0].position, rest[2].position));
            const Vec2 high = glm::round(glm::max(rest[0].position, rest[2].position));
            quads.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
        }
        return quads;
    }

    LogCheck log;
    TempFolder assets;
    Application app{{.assetFolders = {assets.Path()}}};
    DrawList list;
};

}  // namespace hexward
