/*
 * Each kill adds time to the multiplier's timer and earns points at the current multiplier, while
 * `Update` lets that time run out. Both paths change the multiplier through `ChangeMultiple`,
 * which renews the times that go with it. Points from kills close together are gathered for a
 * moment and float up as one number.
 */
#include "game/hud/ScoreController.h"

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Tweens.h"
#include "game/effects/FXManager.h"
#include "game/effects/TextRendererParticleSystem.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/services/EnemyService.h"
#include "game/services/NumberText.h"

#include <algorithm>
#include <cmath>

namespace hexward {
namespace {

constexpr float kGraceShare = 0.25f;
constexpr double kGatherSeconds = 0.3;
constexpr double kFloatSeconds = 1;
constexpr float kNumberSize = 0.5f;
// Pixels of the bar's sprite to a unit, when the bar is full.
constexpr float kBarDensity = 4;

}  // namespace

// Higher multipliers get less time: index 1 gives 19 seconds, index 2 gives 18 and index 25 gives
// 10.
int ScoreController::getTimer(int index) {
    return TruncateToInt(100 / (2 * static_cast<float>(index) + 50) * 10);
}

// Index 1 gives 3 kills and index 2 gives 8. The index must be at least 1, as the logarithm of 0
// is infinite.
int ScoreController::getEnemiesCount(int index) {
    return TruncateToInt(std::log2(2.0 * index) * std::log2(8.0 * index));
}

void ScoreController::Load(const Fields& fields) {
    fields.Require("progressUpImage", progressUpImage);
    fields.Require("progressDownImage", progressDownImage);
    fields.Require("multiplyLeft", multiplyLeft);
    fields.Require("multiplyRight", multiplyRight);
    fields.Require("textScore", textScore);
    fields.Require("runningColor", runningColor);
    fields.Require("graceColor", graceColor);
}

void ScoreController::Start() {
    GameEvents::destroyEnemy.Subscribe(*this, [this](const DestroyEnemyDTO& kill) { OnKill(kill); });
    SetScore(0);
    SetProgress(0, runningColor);
}

// One stage runs per frame. At multiplier 2, a full timer lasts 18 seconds and the grace 4.5, then
// the multiplier falls to 1, where it stays.
void ScoreController::Update() {
    const float dt = Clock::Get().DeltaTime();
    if (timer > 0) {
        timer -= dt;
        SetProgress(timer, runningColor);
    } else if (extraTime > 0) {
        extraTime -= dt;
        SetProgress(extraTime, graceColor);
    } else if (multiple >= 2) {
        ChangeMultiple(multiple - 1);
        // Must follow the change, which sets the lower multiplier's `allTime`.
        timer = allTime;
    }
}

void ScoreController::OnKill(const DestroyEnemyDTO& kill) {
    timer += timePerOneEnemie;
    // Holds at the first kill, as both are 0: the multiplier becomes 1 and the timer 19 / 3, about
    // 6.3 seconds.
    if (timer >= allTime) {
        ChangeMultiple(SaturatingAdd(multiple, 1));
        timer = timePerOneEnemie;
    }
    // Counted after the change, so the kill that raises the multiplier already earns at the new
    // one. The first kill would otherwise score 0.
    const int points = SaturatingMultiply(EnemyService::GetEnemy(kill.enemyInfo.enemyType).score, multiple);
    AddFloatingPoints(kill.enemyPosition, points);
    SetScore(SaturatingAdd(scores, points));
}

void ScoreController::SetScore(int value) {
    Game::score = scores = value;
    textScore->text = WithThousands(scores);
}

// Leaves `timer` to the caller, since a rise and a fall start it differently. The grace period is
// refilled here and nowhere else, so what a lull uses of it stays used until the multiplier
// changes.
void ScoreController::ChangeMultiple(int value) {
    multiple = value;
    allTime = static_cast<float>(getTimer(multiple));
    extraTime = allTime * kGraceShare;
    timePerOneEnemie = allTime / static_cast<float>(getEnemiesCount(multiple));
    SetMultiply();
}

void ScoreController::SetProgress(float secondsLeft, Color color) {
    // The test also guards the division, because `allTime` is 0 until the first kill.
    const float fill = secondsLeft > 0 ? secondsLeft / allTime : 0;
    for (const Ref<Image>& half : {progressUpImage, progressDownImage}) {
        half->color = color;
        half->Object().scale = {fill, 1, 1};
        half->pixelsPerUnitMultiplier = fill * kBarDensity;
    }
}

void ScoreController::SetMultiply() {
    for (const Ref<Label>& label : {multiplyLeft, multiplyRight}) {
        label->text = "x" + std::to_string(multiple);
        // Kills may follow quickly, and the old tweens would go on pulling at the same scale.
        CancelTweens(label->Object());
        TweenScale(label->Object(), Vec3{2}, 1, Ease::easeOutElastic);
        TweenScale(label->Object(), Vec3{1}, 0.5f, Ease::easeOutElastic).Delay(1);
    }
}

void ScoreController::AddFloatingPoints(Vec3 position, int points) {
    const Ref<TextRendererParticleSystem> emitter = FXManager::Instance().GetStringParticle();
    for (PointSpawn& pending : pointsSpawn) {
        if (PlanarDistanceSquared(pending.position, position) < Game::HALF_TILE_WIDTH * Game::HALF_TILE_WIDTH) {
            // Joins the number already waiting there, which keeps its place and its time of
            // showing.
            pending.score = SaturatingAdd(pending.score, points);
            return;
        }
    }
    pointsSpawn.push_back({position, points, ++_id});
    // Finds the entry again by id, because other entries may be added or erased meanwhile and move
    // it.
    After(*this, kGatherSeconds, [this, id = _id, emitter] { ShowFloatingPoints(id, emitter); });
}

void ScoreController::ShowFloatingPoints(unsigned id, Ref<TextRendererParticleSystem> emitter) {
    const auto found = std::ranges::find(pointsSpawn, id, &PointSpawn::id);
    // Can rely on a match: each entry has one such call, and nothing else erases it. The copy is
    // needed as erasing ends the iterator.
    const PointSpawn point = *found;
    pointsSpawn.erase(found);
    // Checked after erasing, or the entry would stay and swallow the points of later kills nearby.
    if (!emitter) return;

    emitter->Object().SetActive(true);
    emitter->SpawnParticle(point.position, "+" + std::to_string(point.score), Color{}, kNumberSize);
    After(*emitter, kFloatSeconds, [emitter] { emitter->Object().SetActive(false); });
}

}  // namespace hexward
