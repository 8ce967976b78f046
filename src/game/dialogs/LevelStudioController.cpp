#include "game/dialogs/LevelStudioController.h"

#include "engine/core/Numbers.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "game/dialogs/LevelButtonController.h"

namespace hexward {
namespace {

// A row together with its spacer.
constexpr int kRowPitch = 440;
// What the tallest sheet leaves free above itself.
constexpr int kHeadroom = 200;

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
    return Preferences::Get().GetInt(level.uuid, -1) > 0;
}

void LevelStudioController::SetLevels(const std::vector<LevelPtr>& levels) {
    for (const LevelPtr& level : levels) AddRow(level);
    const int count = static_cast<int>(levels.size());
    contentScroll->extraSize = {0, count * kRowPitch};
    startAnimation(count);
}

void LevelStudioController::AddRow(const LevelPtr& level) {
    SceneObject& object = levelButton.Instantiate(contentScroll->Object());
    object.Get<Button>().WhenClicked(*this, [this, level] { OnClick(level); });
    auto& row = object.Get<LevelButtonController>();
    row.Initialize(*level);
    if (isLevelCompleat(*level)) row.SetStateCompleat();
    padding.Instantiate(contentScroll->Object());
}

void LevelStudioController::startAnimation(int count) {
    const int height = TruncateToInt(canvas->Height());
    panel->extraSize = {0, count <= 1 ? height / 3 : count == 2 ? height / 2 : height - kHeadroom};
    animationShow = {AnimationType::FROM_BOTTOM, Ease::easeOutQuint, 1.0f};
    animationHide = {AnimationType::TO_BOTTOM, Ease::easeInOutCirc, 1.0f};
    Dialog::Start();
}

}  // namespace hexward
