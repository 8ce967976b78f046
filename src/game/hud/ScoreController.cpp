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

namespace hexward {
namespace {

constexpr double kGatherSeconds = 0.3;
constexpr double kFloatSeconds = 1;
constexpr float kNumberSize = 0.5f;
// Pixels of the bar's sprite to a unit, when the bar is full.
constexpr float kBarDensity = 4;

}  // namespace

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
}

void ScoreController::Update() {
    combo.Advance(Clock::Get().DeltaTime());
    SetProgress(combo.Fill(), combo.IsInGrace() ? graceColor : runningColor);
    SetMultiply();
}

void ScoreController::OnKill(const DestroyEnemyDTO& kill) {
    const int worth = EnemyService::GetEnemy(kill.enemyInfo.enemyType).score;
    combo.AddKill();
    SetMultiply();
    const int points = SaturatingMultiply(worth, combo.Multiple());
    AddFloatingPoints(kill.enemyPosition, points);
    SetScore(SaturatingAdd(scores, points));
}

void ScoreController::SetScore(int value) {
    Game::score = scores = value;
    textScore->text = WithThousands(scores);
}

void ScoreController::SetProgress(float fill, Color color) {
    for (const Ref<Image>& half : {progressUpImage, progressDownImage}) {
        half->color = color;
        half->Object().scale = {fill, 1, 1};
        half->pixelsPerUnitMultiplier = fill * kBarDensity;
    }
}

void ScoreController::SetMultiply() {
    if (shownMultiple == combo.Multiple()) return;
    shownMultiple = combo.Multiple();
    for (const Ref<Label>& label : {multiplyLeft, multiplyRight}) {
        label->text = "x" + std::to_string(shownMultiple);
        CancelTweens(label->Object());
        TweenScale(label->Object(), Vec3{2}, 1, Ease::easeOutElastic);
        TweenScale(label->Object(), Vec3{1}, 0.5f, Ease::easeOutElastic).Delay(1);
    }
}

void ScoreController::AddFloatingPoints(Vec3 position, int points) {
    for (PointSpawn& pending : pointsSpawn) {
        if (PlanarDistanceSquared(pending.position, position) < Game::HALF_TILE_WIDTH * Game::HALF_TILE_WIDTH) {
            pending.score = SaturatingAdd(pending.score, points);
            return;
        }
    }
    const Ref<TextRendererParticleSystem> emitter = FXManager::Instance().GetStringParticle();
    pointsSpawn.push_back({position, points, ++lastId});
    After(*this, kGatherSeconds, [this, id = lastId, emitter] { ShowFloatingPoints(id, emitter); });
}

void ScoreController::ShowFloatingPoints(unsigned id, Ref<TextRendererParticleSystem> emitter) {
    const auto found = std::ranges::find(pointsSpawn, id, &PointSpawn::id);
    const PointSpawn point = *found;
    pointsSpawn.erase(found);
    if (!emitter) return;

    emitter->Object().SetActive(true);
    emitter->SpawnParticle(point.position, "+" + std::to_string(point.score), Color{}, kNumberSize);
    After(*emitter, kFloatSeconds, [emitter] { emitter->Object().SetActive(false); });
}

}  // namespace hexward
