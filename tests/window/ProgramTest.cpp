// Runs the real program, as a player would start it.
#include "engine/scene/HexMap.h"
#include "game/model/Game.h"
#include "game/model/ScriptableMap.h"
#include "platform/Renderer.h"
#include "support/GameTest.h"
#include "window/VirtualDisplay.h"

#include <fmt/core.h>

namespace hexward {
namespace {

using testing::HasSubstr;
using testing::Not;

// Clicks that were rehearsed through the driver, which knows where the controls are. The real program can only be
// watched from outside: the step has worked when the control that it should bring up looks as it did in rehearsal.
struct Step {
    std::string bringsUp;
    std::vector<glm::ivec2> clicks;
    glm::ivec2 topLeft, bottomRight;
    Bitmap before, after;

    long DifferenceFromGoal(const Bitmap& picture) const {
        long sum = 0;
        for (int y = topLeft.y; y < bottomRight.y; ++y) {
            for (int x = topLeft.x; x < bottomRight.x; ++x) {
                for (int channel : {0, 1, 2}) sum += std::abs(picture.At(x, y)[channel] - after.At(x, y)[channel]);
            }
        }
        return sum;
    }

    bool IsDoneIn(const Bitmap& picture) const { return DifferenceFromGoal(picture) < DifferenceFromGoal(before) / 4; }
};

// Through the bands that a window of another shape than the screen has.
glm::ivec2 InWindow(Vec2 screenPoint, WindowSize window) {
    const Rect box = Letterbox(Screen::Get().Size(), Vec2(window.width, window.height));
    return Vec2{box.x, box.y} + Vec2{screenPoint.x, Screen::Get().height - screenPoint.y} * (box.width / Screen::width);
}

Rect ControlRect(const std::string& name) {
    const auto control = FindControl(name);
    if (!control) throw std::runtime_error("the rehearsal found no control " + name);
    return control->screenRect;
}

Vec2 ControlPoint(const std::string& name) {
    return ControlRect(name).Centre();
}

// In a corner of the board, where a tower is in nobody's way.
Vec2 FreeCellPoint() {
    for (const auto& [cell, tile] : Game::tileMap.game->PaintedCells()) {
        if (tile->name == TileName::kEmpty) return ScreenPointOf(cell);
    }
    throw std::runtime_error("the board has no free cell");
}

struct ProgramTest : GameTest {
    // From an unrelated working directory, with no sound device.
    std::string Command(const std::string& arguments) {
        return fmt::format("env -C / ALSOFT_DRIVERS=none '{}' --prefs '{}' {} 2>'{}'", HEXWARD_PROGRAM,
                           folder.Path("prefs.json"), arguments, folder.Path("log"));
    }

    Step Rehearse(const std::vector<Vec2>& points, const std::string& bringsUp) {
        Step step{.bringsUp = bringsUp, .before = Play().Capture()};
        for (const Vec2 point : points) {
            step.clicks.push_back(InWindow(point, options.size));
            Play().hand.Tap(point);
        }
        Play().Wait(4);
        step.after = Play().Capture();

        const Rect control = ControlRect(bringsUp);
        step.topLeft = InWindow({control.x, control.y + control.height}, options.size);
        step.bottomRight = InWindow({control.x + control.width, control.y}, options.size);
        return step;
    }
};

TEST_F(ProgramTest, SaysWhyItCannotStart) {
    const struct {
        std::string arguments, complaint;
    } cases[] = {{"", "no display"}, {"--size 5x", "not a size"}, {"--seed many", "--seed"}, {"--cheat", "--cheat"}};
    for (const auto& [arguments, complaint] : cases) {
        const std::string blind = "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER timeout 20 ";
        EXPECT_GT(Process(blind + Command(arguments)).Wait(), 0) << arguments;
        EXPECT_THAT(folder.Read("log"), HasSubstr(complaint));
    }
}

TEST_F(ProgramTest, ClicksLeadFromTheMenuToAPlacedTowerInAWindowOfEitherShape) {
    options.mouse = true;
    for (const WindowSize window : {WindowSize{540, 960}, WindowSize{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
        Quit();
        options.size = window;
        std::vector<Step> steps;
        steps.push_back(Rehearse({}, "Start Game"));
        steps.back().before.pixels.assign(steps.back().after.pixels.size(), {0, 0, 0, 255});
        steps.push_back(Rehearse({ControlPoint("Start Game")}, "Easy"));
        steps.push_back(Rehearse({ControlPoint("Easy")}, "First Steps"));
        steps.push_back(Rehearse({ControlPoint("First Steps")}, "More Towers"));
        steps.push_back(Rehearse({ControlPoint("GUN"), FreeCellPoint()}, "Sell"));
        ASSERT_EQ(State().towers.size(), 1u);

        const VirtualDisplay display(window);
        Process game(display.Prefix() + Command(fmt::format("--size {}x{}", window.width, window.height)));
        for (const Step& step : steps) {
            // A click is made again when it came too early, such as while the portals were opening.
            bool done = false;
            for (int attempt = 0; attempt < 6 && !done; ++attempt) {
                for (const glm::ivec2 point : step.clicks) display.Click(point);
                done = Eventually([&] { return step.IsDoneIn(display.Capture()); }, 5);
            }
            ASSERT_TRUE(done) << '"' << step.bringsUp << "\" never came up. The log:\n" << folder.Read("log");
        }

        EXPECT_EQ(game.Terminate(), 0);
        EXPECT_THAT(folder.Read("log"), HasSubstr("runs silent"));
        EXPECT_THAT(folder.Read("log"), Not(HasSubstr("error:")));
    }
}

}  // namespace
}  // namespace hexward
