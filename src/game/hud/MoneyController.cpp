/*
 * Changes of money arrive as one event and leave as another that carries the new balance, which is
 * also what updates the stored value and the label.
 */
#include "game/hud/MoneyController.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/ScriptableLevel.h"
#include "game/services/NumberText.h"

namespace hexward {

void MoneyController::Load(const Fields& fields) {
    fields.Require("textMesh", textMesh);
}

void MoneyController::Start() {
    GameEvents::addMoney.Subscribe(*this,
                                   [](int change) { GameEvents::money.Publish(SaturatingAdd(Game::money, change)); });
    GameEvents::money.Subscribe(*this, [this](int balance) {
        Game::money = balance;
        textMesh->text = MoneyText(balance);
    });
    // Comes after the subscriptions, so that the starting money takes the same path.
    GameEvents::money.Publish(Game::CurrentLevel().startMoney);
}

}  // namespace hexward
