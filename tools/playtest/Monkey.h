// A player with no plan: random gestures, aimed mostly at things that will answer.
#pragma once

#include "engine/core/Math.h"

namespace hexward {

class Hand;
class RandomStream;
class Session;

class Monkey {
public:
    Monkey(Session& session, Hand& hand, RandomStream& random) : session(session), hand(hand), random(random) {}

    // One gesture, and then a rest of at most that long.
    void Act(double longestRest);

private:
    void TapControl();
    void TapTwice();
    void HoldOn();
    void TapTower();
    void TapAnywhere();
    void CarryToCell();
    void DragControl();
    void DragAnywhere();
    void Scroll();
    void PressEscape();
    void Fumble();

    Vec2 AnyPoint();
    Vec2 AnyControl();
    Cell AnyCell();

    Session& session;
    Hand& hand;
    RandomStream& random;
};

}  // namespace hexward
