/*
 * Leads the player through the level's screen with six alerts, four about the bar and the portals
 * and two about the header. BarPages and HeaderPages build the alerts, with pointers and frames
 * placed by the layout as it is at that moment, and Introduce shows them in turn. Each page waits
 * for the answer to the one before it, and a page that gets none ends the tour.
 */
#include "game/dialogs/TutorialService.h"

#include "engine/scene/Scenes.h"
#include "game/dialogs/DialogService.h"
#include "game/model/Game.h"

namespace hexward {
namespace {

// The image tags in these texts name no folder, so their sprites come from Sprites/Tutorial/. Each
// tag must stay on one line of the finished text, since ParseXML does not let a tag run over a
// line break.
constexpr const char* kPortalsText =
    "In the game, there are two types of portals: red and green. Enemies emerge from the green one and head "
    "towards the red one.You can place obstacles in their path to alter the path they move along. However, "
    R"(remember that you cannot completely block the path.<br><br><img src="portals" height="300"> <br><br><br>)"
    R"(Green fields heal enemies when they step on them. <br><br><br> <img src="health" height="200"> <br><br><br>)"
    " Yellow ones, on the other hand, increase their speed. <br><br><br>"
    R"(<img src="speed" height="200"> <br><br><br>)";

constexpr const char* kWavesText =
    "When you're ready, click the Start Game button shown on the screen.<br><br>"
    " Remember, waves are marked in red color, and a filled circle indicates that the wave has reached its "
    R"(end.<br><br><br><img src="redCircle" height="200"> <br><br><br>)"
    "After completing a wave, you have free time to develop your empire, represented by a blue circle. "
    R"(<br><br><br> <img src="blueCircle" height="200"> <br><br><br> If you want to shorten this time, click on it.)";

constexpr const char* kBarText =
    "In the center panel, you will find the three most recently dragged towers.<br><br>"
    " To create a tower, simply hover over it and drag it into an empty hexagon. Remember that you can create "
    "paths for enemies by strategically placing the towers.<br><br><br>"
    R"(<img src="createTower" height="200"> <br><br><br>)"
    "Each created tower deducts money from your bank. Remember that you can only create towers if you have enough"
    " money. A blocked tower indicates insufficient funds. <br><br><br>"
    R"( <img src="blocked" height="200"> <br><br><br> )";

constexpr const char* kSheetText =
    R"(After clicking the "More Towers" button, all towers become available.<br><br><br>)"
    R"(<img src="towers" height="400"> <br><br><br>To close the window, drag it down.<br><br><br>)"
    R"( <img src="hideTowers" height="200"> <br><br><br> )";

constexpr const char* kLivesText =
    "Your life is located in this area. Remember, every monster that enters the red portal causes you to lose one"
    R"( of your lives.<br><br><br><img src="life" height="300"> <br><br><br>)";

constexpr const char* kMoneyText =
    "This is your money bank. Each killed monster increases the amount of money you have. Placing or upgrading "
    R"(towers spends your money.<br><br><br> <img src="killing" height="300"> <br><br><br>)";

// Corners as fractions of the width and height, with y counted upwards, so 1 is the top.
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};

// A page that passes no pointer or frame, like the one about portals, gets default-made ones.
AlertConfig Page(const char* text, float width, const Cursor& pointer = {}, const RainbowlRect& frame = {}) {
    return {.title = "Introduce",
            .description = text,
            .showBackground = true,
            .dialogWidth = width,
            .rainbowRect = frame,
            .cursor = pointer};
}

// The bar's pages. The pointer and the frame stand on the bar, which is as high as its rectangle.
std::vector<AlertConfig> BarPages() {
    using enum CursorAnimation;
    // Read from the scene so that pointers and frames follow the bar's real height. At a height of
    // 250, bar - 30 gives 220, bar / 2 + 50 gives 175 and bar - 50 gives 200.
    const float bar = SceneObjectAt("Canvas/--- MENUS ---/Main [Towers]").Get<UiRect>().Height();
    return {
        Page(kPortalsText, 1100),
        Page(kWavesText, 1000, {TOP_TO_BOTTOM, {62, bar - 30}}, {{20, 20, 200, bar - 50}}),
        Page(kBarText, 1000, {RIGHT_TO_LEFT, {787, bar / 2 + 50}}, {{290, 20, 500, bar - 50}}),
        Page(kSheetText, 1000, {TOP_TO_BOTTOM, {890, bar - 30}}, {{850, 20, 200, bar - 50}}),
    };
}

// The header's pages. The header finds its place only once the board is drawn, which may be after the tour began.
std::vector<AlertConfig> HeaderPages() {
    using enum CursorAnimation;
    const float header = SceneObjectAt("Canvas/Header").Get<UiRect>().anchoredPosition.y;
    // The lives page is tied to the top left corner and the money page to the top right one. That
    // is why the money pointer's x is negative: it counts leftwards from the right edge.
    return {
        Page(kLivesText, 1000, {RIGHT_TO_LEFT, {350, header}, kTopLeft, kTopLeft},
             {{0, header, 350, 100}, kTopLeft, kTopLeft, kTopLeft}),
        Page(kMoneyText, 1000, {LEFT_TO_RIGHT, {-380, header}, kTopRight, kTopRight, {1, 0}},
             {{0, header, 377, 100}, kTopRight, kTopRight, kTopRight}),
    };
}

// Whether the page was answered. It is not when another alert is in the way, or the level is over.
Task<bool> ShowPage(AlertConfig page) {
    // The last argument asks for an alert that does not share the screen with another, unlike the
    // unlock and save messages, which pass false. An empty result means that no answer came.
    co_return (co_await Game::dialogService->OpenAlert(Game::canvasDialog->Object(), std::move(page), true))
        .has_value();
}

}  // namespace

Task<> TutorialService::Introduce() {
    // The list holds the functions and not their pages, so HeaderPages runs only after the last
    // bar page has been answered. Building all the pages up front would read the header's position
    // too early.
    for (const auto pages : {BarPages, HeaderPages}) {
        // The loop keeps the returned vector alive while the coroutine waits, so each page can be
        // moved out of it.
        for (AlertConfig& page : pages()) {
            // Leaves both loops at once: if a bar page goes unanswered, the header pages are not
            // shown either.
            if (!co_await ShowPage(std::move(page))) co_return;
        }
    }
}

}  // namespace hexward
