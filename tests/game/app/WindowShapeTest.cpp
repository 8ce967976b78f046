// A window of any size that the game accepts: the player gets from the menu to a tower and back, and sees every
// control whole on the way.
#include "engine/core/Screen.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/UiRect.h"
#include "platform/WindowSize.h"
#include "support/GameTest.h"

#include <fmt/core.h>

#include <algorithm>

namespace hexward {
namespace {

using testing::IsEmpty;

class WindowShapeTest : public GameTest {
protected:
    // Controls in a list that scrolls or pages may lie partly out of view, since they are brought into it.
    static bool IsBroughtIntoView(const SceneObject& object) {
        for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
            if (std::ranges::any_of(above->GetBehaviours(), &Behaviour::BringsIntoView)) return true;
        }
        return false;
    }

    // The names of the controls that a player can press but that reach beyond the screen.
    static std::vector<std::string> ControlsCutOff() {
        const Rect screen = Screen::Get().Area();
        std::vector<std::string> cut;
        for (const Control& control : Canvases::Get().Controls()) {
            if (!control.reachable || IsBroughtIntoView(*control.object)) continue;
            const Rect box = control.object->Get<UiRect>().ScreenRect();
            const bool whole = box.x >= screen.x - 0.5f && box.y >= screen.y - 0.5f &&
                               box.x + box.width <= screen.x + screen.width + 0.5f &&
                               box.y + box.height <= screen.y + screen.height + 0.5f;
            if (!whole) cut.push_back(control.name);
        }
        return cut;
    }
};

TEST_F(WindowShapeTest, EveryAcceptedSizeLeadsToATowerAndBackWithEveryControlWhole) {
    // The sizes that players try, then the least and the most that the game accepts, square and of either shape.
    const WindowSize sizes[] = {{1920, 1080}, {1024, 768},  {1000, 1000}, {540, 960}, {360, 640},
                                {100, 100},   {8192, 8192}, {8192, 100},  {100, 8192}};
    const std::string steps[] = {"wait 1", "tap Start Game", "tap Easy\n wait 1.2", "tap First Steps\n build GUN 3 10",
                                 "key escape\n wait 1"};
    for (const WindowSize size : sizes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        Quit();
        options.size = size;
        for (const std::string& step : steps) {
            SCOPED_TRACE(step);
            Run(step);
            EXPECT_THAT(ControlsCutOff(), IsEmpty());
        }
        EXPECT_EQ(State().towers.size(), 1u);
        EXPECT_THAT(State().dialogs, testing::ElementsAre("STOP_GAME"));
        Run("tap Menu\n wait 1");
        EXPECT_EQ(State().scene, "Menu");
        EXPECT_EQ(State().errors, 0);
    }
}

}  // namespace
}  // namespace hexward
