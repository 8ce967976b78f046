// Gets from any screen to the main menu, and from there into a level, by the player's controls alone.
#pragma once

namespace hexward {

class Driver;

// Both throw when the player would be stuck.
void ReturnToMainMenu(Driver& player);
void EnterFirstLevel(Driver& player);

}  // namespace hexward
