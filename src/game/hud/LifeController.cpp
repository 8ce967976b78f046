#include "game/hud/LifeController.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/ScriptableLevel.h"

#include <algorithm>

namespace hexward {

void LifeController::Load(const Fields& fields) {
    fields.Require("liveText", liveText);
}

void LifeController::Start() {
    SetLife(Game::CurrentLevel().life);
    GameEvents::enemyFinishMap.Subscribe(*this, [this](Vec3) { SetLife(SaturatingSubtract(life, 1)); });
}

void LifeController::SetLife(int value) {
    life = value;
    GameEvents::life.Publish(life);
    Game::life = life;
    // Several may get through together, and past the last life the player has none to owe.
    liveText->text = std::to_string(std::max(life, 0));
}

}  // namespace hexward
