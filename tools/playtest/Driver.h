// Plays the game as a player would: by pointer and key alone. docs/playtest.md describes each command.
#pragma once

#include "engine/core/Random.h"
#include "playtest/Hand.h"
#include "playtest/PlaytestError.h"
#include "playtest/Session.h"

namespace hexward {

// A command throws a Refusal when the game will not let a player do that.
class Driver : public Session {
public:
    explicit Driver(PlaytestOptions options = {});

    // For gestures that no command makes.
    Hand hand{*this};

    void Level(const std::string& path);
    void Start();
    void Until(Outcome wanted);
    void UntilWave(int wave);
    void Build(TowerType type, Cell cell);
    void Upgrade(Cell cell);
    void Sell(Cell cell);
    void Tap(const std::string& nameOrCaption);
    void TapCell(Cell cell);
    void PressEscape();
    void Spawn(EnemyType type, int count);
    void Monkey(double seconds);

private:
    void Undisturbed(const std::function<void()>& attempt);
    void DismissUnlockMessages();
    Vec2 Reach(std::string_view nameOrCaption);
    void Press(std::string_view nameOrCaption) { hand.Tap(Reach(nameOrCaption)); }

    bool IsBattleOn() const;
    void FightUntil(const std::function<bool()>& done, const std::string& goal);

    void ClosePanel();
    Vec2 ReachTowerButton(TowerType type);
    void Place(TowerType type, Cell cell);
    void CancelPlacement();
    void Select(Entity tower, Cell cell);

    RandomStream monkeyRandom;
};

}  // namespace hexward
