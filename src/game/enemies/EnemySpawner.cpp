/*
 * Runs the waves as one routine and each wave entry as another, so that entries can overlap and
 * outlast their wave. All enemies, children of dead ones included, are created by SpawnEnemy,
 * which counts them, while kills and arrivals raise the opposite count. The level is won when the
 * waves and entries have ended, the two counts agree and lives are left; it is lost when life
 * reaches 0. Whichever comes first fixes the outcome.
 */
#include "game/enemies/EnemySpawner.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/dialogs/DialogService.h"
#include "game/enemies/EnemyHealthBarService.h"
#include "game/enemies/IDService.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/ScriptableLevel.h"
#include "game/services/EnemyService.h"
#include "game/services/LoadPrefabSystem.h"

#include <algorithm>

namespace hexward {

void EnemySpawner::Load(const Fields& fields) {
    fields.Require("spriteMaterial", spriteMaterial);
}

void EnemySpawner::Start() {
    Instance = this;
    GameEvents::destroyEnemy.Subscribe(*this, [this](const DestroyEnemyDTO&) { OnEnemyGone(); });
    GameEvents::breakFreeTime.Subscribe(*this, [this](bool) { OnBreakFreeTime(); });
    GameEvents::enemyFinishMap.Subscribe(*this, [this](Vec3) { OnEnemyGone(); });
    GameEvents::life.WhereEquals(0).Subscribe(*this, [this](int) { Run(*this, GameOver()); });
}

void EnemySpawner::OnStartGame() {
    // The optional stays filled after the last wave, so a later call does nothing even then.
    if (startGame || !Game::tileMap.isTileMapLoaded) return;
    // This static outlasts the spawner, so the count of an earlier level has to be cleared.
    actualWave = 0;
    startGameTime = Clock::Get().UnscaledTime();
    startGame = Run(*this, RunWaves());
}

Task<> EnemySpawner::RunWaves() {
    // A copy, so the references into it stay valid across the waits.
    const std::vector<Wave> waves = Game::CurrentLevel().waves.context;
    const auto allWaves = static_cast<int>(waves.size());
    while (actualWave < allWaves) {
        // Counted up before any wait, so a routine restarted during the free time goes on with the
        // following wave.
        const Wave& wave = waves[actualWave++];
        GameEvents::wave.Publish({actualWave, allWaves, wave.MaxDuration(), false});
        for (const EnemyObject& entry : wave.enemyCounts) {
            if (entry.count > 0) entries.push_back(Run(*this, RunEntry(entry)));
        }
        // Only time is awaited: the next wave comes whether or not this one's enemies are gone.
        co_await Seconds(wave.MaxDuration());

        if (wave.freeSeconds == 0 || actualWave == allWaves) continue;
        GameEvents::wave.Publish({actualWave, allWaves, wave.freeSeconds, true});
        co_await Seconds(wave.freeSeconds);
    }
    isWavesCompleat = true;
    // The last enemy may have gone before the last wave's time was up, and then no further event
    // would prompt the check.
    CheckWinGame();
}

// The entry is taken by value because this routine can outlive the wave routine, which owns the
// list and may be disposed of.
Task<> EnemySpawner::RunEntry(EnemyObject entry) {
    co_await Seconds(entry.delaySeconds);
    for (int spawned = 0; spawned < entry.count; ++spawned) {
        // The interval lies only between spawns: a delay of 2, an interval of 1 and a count of 3
        // give enemies at about 2, 3 and 4 seconds.
        if (spawned > 0) co_await Seconds(entry.SpownInterval());
        SpawnEnemy(entry.enemy);
    }
}

// The new routine begins with the next wave. Entries that are still spawning go on.
void EnemySpawner::OnBreakFreeTime() {
    if (!startGame) return;
    startGame->Dispose();
    startGame = Run(*this, RunWaves());
}

Entity EnemySpawner::SpawnEnemy(EnemyType type, std::optional<Vec3> position, int damageReceived, unsigned id) {
    // All that can fail comes first, so that no half-made enemy is left on the board.
    const EnemyData& data = EnemyService::GetEnemy(type);
    const Vec3 startPortal = Random::Get().Pick(Game::startTiles).WordPosition;
    // Drawn for children too, so a child may head for another portal than its parent did.
    const auto endPortal = static_cast<int>(Random::Get().Index(Game::endTiles.size()));

    World& world = Game::Entities();
    const Entity enemy = world.Instantiate(LoadPrefabSystem::GetPrefab(type));
    world.Add(enemy, LocalTransform{.position = position.value_or(startPortal)});
    // A path marked as ended makes EnemyMovement choose the first waypoint at its next update.
    world.Add(enemy, PathFollow{.end = true});
    // Identifiers start at 1, which leaves 0 to mean that none was given. A child keeps its
    // parent's.
    world.Add(enemy, EnemyIDComponent{id != 0 ? id : IDService::FREE_ID()});
    // Damage left over from a parent is already taken off: with 5 health and 2 damage the enemy
    // starts at 3 of 5. EnemyDeath passes on only less than the child's full health.
    world.Add(enemy, EnemyInfo{.maxHealth = data.getHealth(),
                               .health = SaturatingSubtract(data.getHealth(), damageReceived),
                               .damageReceived = damageReceived,
                               .speed = data.speed,
                               .enemyType = data.getEnemyType(),
                               .findPath = data.getFindPath(),
                               .endPortalIndex = endPortal});
    if (data.getHealth() > 1) {
        AtEndOfNextFrame(*this, [this, enemy, data] {
            EnemyHealthBarService::GenerateEnemyHealthBar(Game::Entities(), spriteMaterial, enemy, data);
        });
    }
    ++enemySpowned;
    return enemy;
}

void EnemySpawner::SpawnEnemy(std::string_view typeName) {
    SpawnEnemy(FromName<EnemyType>(typeName).value_or(EnemyType::TRIANGLE));
}

void EnemySpawner::Spawn100Enemies(std::string_view typeName) {
    for (int i = 0; i < 100; ++i) SpawnEnemy(typeName);
}

void EnemySpawner::OnEnemyGone() {
    ++enemyDestroyed;
    CheckWinGame();
}

// The board may only seem clear: a kill is announced before its child is spawned and its score added, and an arrival
// before its life is taken. So the decision waits for the end of the frame's simulation.
void EnemySpawner::CheckWinGame() {
    if (!IsWon()) return;
    // If the tenth of ten enemies dies, the counts agree at 10 until its child makes the first 11,
    // so the second check fails.
    EndSimulationCommandBuffer::Get().Record([spawner = Ref(*this)](World&) {
        if (spawner && spawner->IsWon()) Run(*spawner, spawner->WinGame());
    });
}

bool EnemySpawner::IsWon() const {
    // Equal counts prove nothing while an entry waits between two spawns, so every entry must have
    // ended as well.
    return outcome == Outcome::Undecided && isWavesCompleat && enemySpowned == enemyDestroyed && Game::life > 0 &&
           std::ranges::none_of(entries, &Subscription::IsActive);
}

Task<> EnemySpawner::WinGame() {
    // Set before the dialog is awaited, so that losing the last life meanwhile can't turn the win
    // into a loss.
    outcome = Outcome::Won;
    Preferences::Get().SetInt(Game::CurrentLevel().uuid, Game::score);
    const double playTime = Clock::Get().UnscaledTime() - startGameTime;
    const auto answer = co_await Game::dialogService->OpenWinGame(Game::canvasDialog->Object(), Game::score, playTime);
    if (answer == "EXIT") Scenes::Get().Load("Menu");
}

Task<> EnemySpawner::GameOver() {
    if (outcome != Outcome::Undecided) co_return;
    outcome = Outcome::Lost;
    const auto answer = co_await Game::dialogService->OpenGameOver(Game::canvasDialog->Object());
    if (answer == "EXIT") Scenes::Get().Load("Menu");
    if (answer == "TRY_AGAIN") Scenes::Get().Load("Level");
}

}  // namespace hexward
