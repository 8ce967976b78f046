// Gets from any screen to the main menu, and from there into a level, by the player's controls alone.
#pragma once

#include "engine/ui/Canvases.h"

#include <optional>
#include <string>
#include <string_view>

namespace hexward {

class Driver;
class Hand;

// Both throw when the player would be stuck.
void ReturnToMainMenu(Driver& player);
void EnterFirstLevel(Driver& player);
// A control that a press reaches and that shows that text anywhere on it. A row may show its texts in any order, and
// the driver finds a control by the first of them.
std::optional<Control> ShowingText(std::string_view text);
// Taps the row of a level by the level's name, wherever the row shows it. Throws as the driver's tap does.
void TapLevel(Driver& player, const std::string& name);
// One step towards the menu: the control that leaves the topmost screen, or else Escape.
void StepBack(Hand& hand);

}  // namespace hexward
