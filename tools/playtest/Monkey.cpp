#include "playtest/Monkey.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/HexMap.h"
#include "game/model/Game.h"
#include "playtest/Hand.h"
#include "playtest/Session.h"

namespace hexward {

void Monkey::Act(double longestRest) {
    static constexpr struct {
        void (Monkey::*gesture)();
        int percent;
    } kHabits[] = {
        {&Monkey::TapControl, 34}, {&Monkey::CarryToCell, 26}, {&Monkey::TapTower, 16}, {&Monkey::TapAnywhere, 10},
        {&Monkey::DragControl, 6}, {&Monkey::DragAnywhere, 5}, {&Monkey::Scroll, 2},    {&Monkey::PressEscape, 1},
    };
    int roll = static_cast<int>(random.Index(100));
    const auto habit = std::ranges::find_if(kHabits, [&](const auto& next) { return (roll -= next.percent) < 0; });
    (this->*habit->gesture)();

    // Haste finds the faults in animations, and patience lets the waves get somewhere.
    static constexpr std::array kRests = {0.0f, 0.0f, 0.1f, 0.5f, 1.0f, 4.0f};
    const float upTo = random.Pick(kRests);
    session.Wait(std::min<double>(random.Range(0, upTo), longestRest));
}

void Monkey::TapControl() {
    hand.Tap(AnyControl());
}

void Monkey::TapTower() {
    const std::vector<TowerState> towers = ReadTowers();
    if (towers.empty()) return TapControl();
    hand.Tap(ScreenPointOf(random.Pick(towers).cell));
}

void Monkey::TapAnywhere() {
    hand.Tap(AnyPoint());
}

void Monkey::CarryToCell() {
    if (!Game::tileMap.game) return DragControl();
    const Cell cell = AnyCell();
    hand.PickUp(AnyControl());
    hand.PutDown(cell);
}

void Monkey::DragControl() {
    const Vec2 from = AnyControl();
    hand.Drag(from, AnyPoint());
}

void Monkey::DragAnywhere() {
    const Vec2 from = AnyPoint();
    hand.Drag(from, AnyPoint());
}

void Monkey::Scroll() {
    if (!session.Options().mouse) return DragAnywhere();
    hand.MoveTo(AnyControl());
    hand.TurnWheel({random.Range(-3, 3), random.Range(-3, 3)});
}

void Monkey::PressEscape() {
    hand.PressEscape();
}

Vec2 Monkey::AnyPoint() {
    return Vec2{random.Range(0, 1), random.Range(0, 1)} * Screen::Get().Size();
}

// Covered and disabled ones too: they must bear being pressed.
Vec2 Monkey::AnyControl() {
    const std::vector<Control> controls = Canvases::Get().Controls();
    return controls.empty() ? AnyPoint() : random.Pick(controls).screenRect.Centre();
}

// On the board or just outside it.
Cell Monkey::AnyCell() {
    const CellBounds board = Game::tileMap.game->Bounds();
    return board.origin - 1 + Cell{random.Index(board.size.x + 2), random.Index(board.size.y + 2)};
}

}  // namespace hexward
