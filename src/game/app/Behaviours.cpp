#include "game/app/Install.h"

#include "engine/scene/BehaviourTypes.h"

// services

// board

// dialogs

// enemies

// towers

// effects

// hud

// menu

// app

namespace hexward {
namespace {

void RegisterServices([[maybe_unused]] BehaviourTypes& types) {
    // services
}

void RegisterBoard([[maybe_unused]] BehaviourTypes& types) {
    // board
}

void RegisterDialogs([[maybe_unused]] BehaviourTypes& types) {
    // dialogs
}

void RegisterEnemies([[maybe_unused]] BehaviourTypes& types) {
    // enemies
}

void RegisterTowers([[maybe_unused]] BehaviourTypes& types) {
    // towers
}

void RegisterEffects([[maybe_unused]] BehaviourTypes& types) {
    // effects
}

void RegisterHud([[maybe_unused]] BehaviourTypes& types) {
    // hud
}

void RegisterMenu([[maybe_unused]] BehaviourTypes& types) {
    // menu
}

void RegisterApp([[maybe_unused]] BehaviourTypes& types) {
    // app
}

}  // namespace

void RegisterBehaviours() {
    BehaviourTypes& types = BehaviourTypes::Get();
    RegisterServices(types);
    RegisterBoard(types);
    RegisterDialogs(types);
    RegisterEnemies(types);
    RegisterTowers(types);
    RegisterEffects(types);
    RegisterHud(types);
    RegisterMenu(types);
    RegisterApp(types);
}

}  // namespace hexward
