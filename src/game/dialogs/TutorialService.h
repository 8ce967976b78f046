// The guided tour of the level's screen. The one instance is `Game::tutorialService`.
#pragma once

#include "engine/reactive/Task.h"

namespace hexward {

class TutorialService {
public:
    // Shows the pages one after another, while the game goes on. Hand it to `Run` under the scene's lifetime.
    Task<> Introduce();
};

}  // namespace hexward
