// Gets from any screen to the main menu, and from there into a level, by the player's controls alone.
#pragma once

namespace hexward {

class Driver;
class Hand;

// Both throw when the player would be stuck.
void ReturnToMainMenu(Driver& player);
void EnterFirstLevel(Driver& player);
// One step towards the menu: the control that leaves the topmost screen, or else Escape.
void StepBack(Hand& hand);

}  // namespace hexward
