// Runs the level's waves, creates the enemies, and decides whether the level is won or lost.
#pragma once

#include "engine/core/AppStatic.h"
#include "engine/ecs/Entity.h"
#include "engine/graphics/EntityGraphics.h"
#include "engine/reactive/Task.h"
#include "engine/scene/Behaviour.h"
#include "game/model/Enums.h"

#include <optional>
#include <string_view>
#include <vector>

namespace hexward {

struct EnemyObject;

class EnemySpawner : public Behaviour {
public:
    // The spawner of the running level.
    static inline Ref<EnemySpawner>& Instance = AppStatic();
    // How many waves have started, which is also the index of the next.
    static inline int& actualWave = AppStatic();

    // Starts the waves, once the map is loaded and only once.
    void OnStartGame();

    // Without a position the enemy comes out of a start portal, and with identifier 0 it gets a new one.
    Entity SpawnEnemy(EnemyType type, std::optional<Vec3> position = {}, int damageReceived = 0, unsigned id = 0);
    // For debugging. An unknown name gives triangles.
    void SpawnEnemy(std::string_view typeName);
    void Spawn100Enemies(std::string_view typeName);

private:
    enum class Outcome { Undecided, Won, Lost };

    void Load(const Fields& fields) override;
    void Start() override;

    Task<> RunWaves();
    Task<> RunEntry(EnemyObject entry);
    void OnBreakFreeTime();

    void OnEnemyGone();
    void CheckWinGame();
    bool IsWon() const;
    Task<> WinGame();
    Task<> GameOver();

    // The look of the health bars.
    EntityQuad spriteMaterial;

    // The wave routine.
    std::optional<Subscription> startGame;
    // Each of these routines ends with its last spawn.
    std::vector<Subscription> entries;
    bool isWavesCompleat = false;
    // Children count as spawned, and enemies that got through as destroyed.
    unsigned enemySpowned = 0;
    unsigned enemyDestroyed = 0;
    // In unscaled time, so the play time includes the pauses.
    double startGameTime = 0;
    // Once decided, it never changes.
    Outcome outcome = Outcome::Undecided;
};

}  // namespace hexward
