/*
 * Builds the scrolling list of levels and sizes its sheet to the number of rows. `SetLevels`
 * drives the work: it adds the rows, sets the height of the scrolled content and only then starts
 * the show, since the sheet's height depends on the count. `Unusable` tries the same heights
 * beforehand through the shared `SheetHeight`, so a change there reaches both the check and the
 * real dialog.
 */
#include "game/dialogs/LevelStudioController.h"

#include "engine/core/Numbers.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "game/dialogs/LevelButtonController.h"

#include <fmt/core.h>

#include <array>

namespace hexward {
namespace {

// A row together with its spacer.
constexpr int kRowPitch = 440;
// What the tallest sheet leaves free above itself.
constexpr int kHeadroom = 200;

// For that many rows, on a screen of that height.
float SheetHeight(int count, float screenHeight) {
    // On a screen 1920 high, one row gives 640, two give 960, and three or more give 1720. An
    // empty list is treated like one row.
    const int height = TruncateToInt(screenHeight);
    return static_cast<float>(count <= 1 ? height / 3 : count == 2 ? height / 2 : height - kHeadroom);
}

}  // namespace

void LevelStudioController::Load(const Fields& fields) {
    Dialog::Load(fields);
    fields.Require("contentScroll", contentScroll);
    fields.RequireMaking<Button, LevelButtonController>("levelButton", levelButton);
    fields.Require("padding", padding);
    // A row that lays out its button where no finger can press it would offer a level that cannot be chosen.
    fields.ThenCheck([this] { levelButton.CheckScreenIn(contentScroll->Object()); });
}

bool LevelStudioController::isLevelCompleat(const ScriptableLevel& level) {
    // The default of -1 makes a level without a saved value count as not completed, and a saved 0
    // does too.
    return Preferences::Get().GetInt(level.uuid, -1) > 0;
}

std::string LevelStudioController::Unusable() const {
    if (std::string lacking = Dialog::Unusable(); !lacking.empty()) return lacking;
    // As the dialog takes it when it names none.
    UiRect& sheet = panel ? *panel : Object().Get<UiRect>();
    // The trials below resize the real sheet, so its authored size is kept here and put back at
    // the end. That is why the loop breaks on a problem instead of returning.
    const Vec2 authored = sheet.extraSize;
    const SceneObject* list = contentScroll->Object().Parent();
    static constexpr std::array kRows = {"one row", "two rows", "three rows or more"};
    std::string problem;
    // Three stands for every larger count, because `SheetHeight` gives the same result from three
    // on.
    for (const int count : {1, 2, 3}) {
        sheet.extraSize = {0, SheetHeight(count, AreaOf(Object()).height)};
        // The first close that the player can press will do.
        std::string closed = "no button closes it";
        Object().ForEachInTree([&](const SceneObject& part) {
            const auto* button = part.Find<Button>();
            // An empty `closed` means that a pressable close has been found, and the remaining
            // buttons are then skipped.
            if (closed.empty() || !button || !button->OnClick().Calls("LevelStudioController", "OnClose")) return;
            // Walks up from the button and drops it if it is the backdrop or lies below it, so a
            // tap on the backdrop does not count as a way to close.
            for (const SceneObject* above = &part; backdrop && above; above = above->Parent()) {
                if (above == &backdrop->Object()) return;
            }
            // The first reason is kept when several closes fail, but a later one that can be
            // pressed still clears it. With one close off the screen and then a good one, `closed`
            // goes from the default text to the reason to empty.
            if (std::string why = button->Unpressable(); why.empty() || closed == "no button closes it") {
                closed = why.empty()
                             ? why
                             : fmt::format("its close \"{}\" cannot be pressed: {}{}", part.name, why, part.Makers());
            }
        });
        std::string rows = list ? Unpressable(*list, "list", true) : std::string();
        // The rows take the width of what holds them.
        if (const float width = AreaOf(contentScroll->Object()).width; rows.empty() && !(width >= kFingerSize)) {
            rows = fmt::format("the rows' \"{}\" are {:.0f} wide, and a finger needs {}", contentScroll->Object().name,
                               width, kFingerSize);
        }
        if (!closed.empty()) {
            problem = fmt::format("with {}, {}", kRows.at(count - 1), closed);
        } else if (!rows.empty()) {
            problem = fmt::format("with {}, they cannot be reached: {}{}", kRows.at(count - 1), rows, list->Makers());
        }
        if (!problem.empty()) break;
    }
    sheet.extraSize = authored;
    return problem;
}

void LevelStudioController::SetLevels(const std::vector<LevelPtr>& levels) {
    for (const LevelPtr& level : levels) AddRow(level);
    const int count = static_cast<int>(levels.size());
    // Five levels make the content 2200 high. The pitch covers the row and the spacer that
    // `AddRow` puts after it, the last row included, so it must change with those two templates.
    contentScroll->extraSize = {0, count * kRowPitch};
    startAnimation(count);
}

void LevelStudioController::AddRow(const LevelPtr& level) {
    SceneObject& object = levelButton.Instantiate(contentScroll->Object());
    // The level is captured by copy, because the tap comes long after the reference passed in here
    // may have ended.
    object.Get<Button>().WhenClicked(*this, [this, level] { OnClick(level); });
    auto& row = object.Get<LevelButtonController>();
    row.Initialize(*level);
    if (isLevelCompleat(*level)) row.SetStateCompleat();
    padding.Instantiate(contentScroll->Object());
}

void LevelStudioController::startAnimation(int count) {
    panel->extraSize = {0, SheetHeight(count, canvas->Height())};
    animationShow = {AnimationType::FROM_BOTTOM, Ease::easeOutQuint, 1.0f};
    animationHide = {AnimationType::TO_BOTTOM, Ease::easeInOutCirc, 1.0f};
    // The `Start` of this class does not call the base one, so the show begins here, after the
    // size and both animations are set. Calling it there as well would begin the show twice.
    Dialog::Start();
}

}  // namespace hexward
