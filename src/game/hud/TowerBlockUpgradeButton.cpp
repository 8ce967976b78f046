/*
 * Shows how much of the damage for the selected tower's next level has been dealt. UpdateButton
 * sets the target and starts the figure at 0, and Update lets it climb. Damage events move the
 * target and the figure together, and reaching 100 publishes towerUnlockUpgrade, on which the
 * tower panel swaps this button for the real one.
 */
#include "game/hud/TowerBlockUpgradeButton.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/hud/TowerStatisticController.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/services/OfferLook.h"
#include "game/services/TowerService.h"

#include <algorithm>
#include <cstdint>

namespace hexward {
namespace {

constexpr int kComplete = 100;
constexpr float kPercentPerSecond = 100;

// A level that needs no damage is complete from the start.
int PercentTowardsNextLevel(const TowerInfo& info) {
    const int needed = TowerStatisticController::GetDamageToUnlockUpgrade(info.towerType, info.level + 1);
    if (needed <= 0) return kComplete;
    // Wide, because dealt * 100 leaves the range of an int from about 21.5 million on. The
    // division rounds down, so 299 of 300 gives 99, and 100 is reached only with the full damage.
    const std::int64_t dealt = std::clamp(TowerStatisticController::GetTotalDamage(info.towerType), 0, needed);
    return static_cast<int>(dealt * kComplete / needed);
}

}  // namespace

void TowerBlockUpgradeButton::Load(const Fields& fields) {
    fields.Require("img", img);
    fields.Require("shadowImg", shadowImg);
    fields.Require("percentageText", percentageText);
}

void TowerBlockUpgradeButton::Start() {
    GameEvents::towerTotalDealtDamage.Subscribe(
        *this, [this](const TowerDealtDamageDTO& hit) { OnDamage(hit.towerInfo.towerType); });
    // For the hits since it was first shown, a frame ago.
    OnDamage(Game::selectedTower.info.towerType);
}

void TowerBlockUpgradeButton::UpdateButton() {
    if (!Game::selectedTower.isSelected) return;

    const TowerInfo& info = Game::selectedTower.info;
    img->sprite = shadowImg->sprite = TowerSprite(TowerService::GetLevelSprite(info.towerType, info.level + 1));
    progress = PercentTowardsNextLevel(info);
    Show(0);
}

void TowerBlockUpgradeButton::Update() {
    const auto target = static_cast<float>(progress);
    // A target of 60 is reached after 0.6 seconds, and min keeps the last step from passing it.
    if (shown < target) Show(std::min(shown + kPercentPerSecond * Clock::Get().DeltaTime(), target));
}

// Every tower of the type counts, but always towards the next level of the selected one.
void TowerBlockUpgradeButton::OnDamage(TowerType type) {
    const SelectedTower& selected = Game::selectedTower;
    if (!IsActive() || !selected.isSelected || type != selected.info.towerType) return;

    const int reached = PercentTowardsNextLevel(selected.info);
    // This also keeps the unlock from being published again by later hits, as progress then stays
    // at 100.
    if (reached == progress) return;
    progress = reached;
    Show(static_cast<float>(progress));
    if (progress == kComplete) towerUnlockUpgrade.Publish(selected.entity);
}

void TowerBlockUpgradeButton::Show(float percent) {
    shown = percent;
    // Truncated like the text, so that picture and figure agree: 42.7 gives 0.42 and "42%".
    img->progress = std::trunc(shown) / kComplete;
    percentageText->text = std::to_string(static_cast<int>(shown)) + "%";
}

}  // namespace hexward
