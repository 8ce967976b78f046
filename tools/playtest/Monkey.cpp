#include "playtest/Monkey.h"

#include "engine/core/Random.h"
#include "engine/scene/HexMap.h"
#include "game/model/Game.h"
#include "playtest/Hand.h"
#include "playtest/Session.h"

#include <algorithm>

namespace hexward {
namespace {

constexpr int kMostFumbles = 6;

}  // namespace

void Monkey::Act(double longestRest) {
    static constexpr struct {
        void (Monkey::*gesture)();
        int percent;
    } kHabits[] = {
        {&Monkey::TapControl, 30}, {&Monkey::CarryToCell, 24}, {&Monkey::TapTower, 14},    {&Monkey::TapAnywhere, 6},
        {&Monkey::TapTwice, 6},    {&Monkey::DragControl, 6},  {&Monkey::DragAnywhere, 4}, {&Monkey::HoldOn, 4},
        {&Monkey::Scroll, 2},      {&Monkey::PressEscape, 2},  {&Monkey::Fumble, 2},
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

// The second tap finds the control on its way out, or whatever has taken its place.
void Monkey::TapTwice() {
    const Vec2 point = AnyControl();
    hand.Tap(point);
    session.Wait(random.Index(2) == 0 ? 0 : random.Range(0, 0.5f));
    hand.Tap(point);
}

// Dialogs and scenes come and go under a finger that stays down.
void Monkey::HoldOn() {
    hand.Press(AnyControl());
    if (random.Index(4) == 0) hand.PressEscape();
    session.Wait(random.Range(0, 2));
    if (random.Index(2) == 0) hand.MoveTo(AnyPoint());
    hand.Release();
}

void Monkey::TapTower() {
    const std::vector<TowerState> towers = ReadTowers();
    if (towers.empty()) return TapControl();
    hand.Tap(ScreenPointOf(random.Pick(towers).cell));
    // A sale takes two more taps, which chance alone would seldom put in a row.
    for (auto taps = random.Index(4); taps > 0; --taps) {
        session.Wait(random.Range(0, 0.5f));
        TapControl();
    }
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

// What a window can really deliver: several events in one frame, presses and releases out of turn, a finger and the
// mouse at once, and points beyond the screen's edge.
void Monkey::Fumble() {
    using enum InputEvent::Kind;
    for (auto events = 1 + random.Index(kMostFumbles); events > 0; --events) {
        const InputEvent::Kind kind = random.Pick(std::array{PointerDown, PointerDown, PointerMove, PointerUp});
        const Vec2 point = random.Index(3) == 0 ? AnyPoint() * 3.0f - Screen::Get().Size() : AnyControl();
        Input::Get().Push({.kind = kind, .position = point, .touch = random.Index(2) == 0});
    }
    for (const bool touch : {true, false}) {
        Input::Get().Push({.kind = PointerUp, .position = AnyControl(), .touch = touch});
    }
    // The game takes one press or release a frame.
    for (int frame = 0; frame < kMostFumbles + 2; ++frame) session.Step();
}

Vec2 Monkey::AnyPoint() {
    return Vec2{random.Range(0, 1), random.Range(0, 1)} * Screen::Get().Size();
}

// Now and then a covered one. Those, and disabled ones, must bear being pressed.
Vec2 Monkey::AnyControl() {
    std::vector<Control> controls = Canvases::Get().Controls();
    if (random.Index(3) > 0) std::erase_if(controls, [](const Control& control) { return !control.reachable; });
    return controls.empty() ? AnyPoint() : random.Pick(controls).screenRect.Centre();
}

// On the board or just outside it.
Cell Monkey::AnyCell() {
    const CellBounds board = Game::tileMap.game->Bounds();
    return board.origin - 1 + Cell{random.Index(board.size.x + 2), random.Index(board.size.y + 2)};
}

}  // namespace hexward
