// Puts the game into the running application.
#pragma once

namespace hexward {

// Registers the components, behaviours and systems, runs the start-up hooks, and asks for the menu.
void InstallGame();

// Every behaviour that a scene or template can name, with the operations that its buttons can call.
void RegisterBehaviours();
// Every entity system, in the order in which they run.
void RegisterSystems();

}  // namespace hexward
