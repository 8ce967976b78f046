/*
 * Holds a tower's enemies in place with bolts and hurts each when its hold ends. A shot takes
 * enemies from the tower's trigger contacts, and for each one it draws a pooled bolt, stops the
 * enemy's walk and starts a timer whose end calls Release. The map from tower to attacks is shared
 * by all these steps: kills, releases and sales look there first, and a missing entry means there
 * is nothing left to do.
 */
#include "game/effects/ElectricController.h"

#include "engine/ecs/World.h"
#include "engine/physics/Bodies.h"
#include "engine/reactive/Scheduler.h"
#include "engine/scene/Fields.h"
#include "game/effects/FXManager.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/Tags.h"
#include "game/towers/HitRule.h"

#include <algorithm>
#include <utility>

namespace hexward {
namespace {

constexpr float kBrightness = 30;

}  // namespace

void ElectricController::Load(const Fields& fields) {
    VFXSleep::Load(fields);
    fields.Require("Pos1", Pos1);
    fields.Require("Pos2", Pos2);
    fields.Require("Pos3", Pos3);
    fields.Require("Pos4", Pos4);
}

void ElectricController::SetPositions(Vec3 start, Vec3 end) {
    Pos1->SetWorldPosition(start);
    Pos2->SetWorldPosition(start);
    Pos3->SetWorldPosition(end);
    Pos4->SetWorldPosition(end);
}

void ElectricController::SetColor(Color color) {
    // Alpha is scaled too: (1, 0.5, 0, 1) becomes (30, 15, 0, 30).
    visualEffect->SetVector("Color", Vec4{color.r, color.g, color.b, color.a} * kBrightness);
}

void ElectricController::HandleEffect(const BaseEffectDTO& boltEffect) {
    World& world = Game::Entities();
    const Entity tower = boltEffect.tower;
    const TowerInfo towerInfo = world.Get<TowerInfo>(tower);
    const BoltComponent bolt = world.Get<BoltComponent>(tower);
    std::vector<EnemyAttack>& held = boltManager[tower];

    for (const TriggerContact& contact : world.Get<TriggerContacts>(tower).list) {
        // With 3 places and 2 attacks still held, one more enemy is seized. An enemy this tower
        // already holds is passed over and takes no second place.
        if (std::ssize(held) >= bolt.enemyAttackCount) break;
        if (!world.Has<TagEnemy, LocalTransform>(contact.other) || FindAttack(tower, contact.other)) continue;
        held.push_back(Seize(boltEffect, towerInfo, bolt.slowDownTimeMs, contact.other));
    }
}

ElectricController::EnemyAttack ElectricController::Seize(const BaseEffectDTO& shot, const TowerInfo& towerInfo,
                                                          int holdMs, Entity enemy) {
    World& world = Game::Entities();
    ElectricController& bolt = FXManager::Instance().GetBolt();
    bolt.Object().SetActive(true);
    bolt.SetPositions(shot.towerPosition, world.Get<LocalTransform>(enemy).position);
    GameEvents::destroyEnemy.Subscribe(bolt.currentUse, [tower = shot.tower, enemy](const DestroyEnemyDTO& killed) {
        if (killed.enemy != enemy) return;
        // Looked up anew, since a pointer taken earlier could dangle once the tower's list grows
        // or shrinks.
        if (EnemyAttack* attack = FindAttack(tower, enemy)) SwitchOff(*attack);
    });

    world.Add<TagEnemyStopWalk>(enemy);
    // The tower's values are copied in, so the damage is that of the moment of the shot.
    const auto release = [tower = shot.tower, towerInfo, enemy] { Release(tower, towerInfo, enemy); };
    // The timer belongs to the manager and not to the bolt, which a kill may switch off while the
    // place must stay taken.
    return {enemy, bolt, After(FXManager::Instance(), Milliseconds(holdMs), release)};
}

void ElectricController::Release(Entity tower, const TowerInfo& towerInfo, Entity enemy) {
    EnemyAttack* attack = FindAttack(tower, enemy);
    if (!attack) return;
    LetGo(*attack);
    // Erased before the damage, so that a kill made by this hit finds no attack left to end.
    std::erase_if(boltManager[tower], [enemy](const EnemyAttack& held) { return held.enemy == enemy; });

    World& world = Game::Entities();
    if (!world.Has<EnemyInfo>(enemy) || !world.Exists(tower)) return;
    TowerDealtDamageDTO dealt = CreditTower(world, tower, HitEnemy(world, enemy, towerInfo.damage));
    dealt.towerInfo = towerInfo;
    GameEvents::towerTotalDealtDamage.Publish(dealt);
}

void ElectricController::OnDeleteTower(const DeleteTowerDTO& towerDTO) {
    auto entry = boltManager.extract(towerDTO.entity);
    if (!entry) return;
    for (EnemyAttack& attack : entry.mapped()) LetGo(attack);
}

void ElectricController::UnsubscribeAll() {
    for (const auto& [tower, held] : std::exchange(boltManager, {})) {
        for (const EnemyAttack& attack : held) attack.subscription.Dispose();
    }
}

void ElectricController::SwitchOff(EnemyAttack& attack) {
    // Cleared as it is read, so a second call cannot disable a bolt that already serves another
    // shot.
    if (const auto bolt = std::exchange(attack.electricController, nullptr)) bolt->Disable();
}

void ElectricController::LetGo(EnemyAttack& attack) {
    attack.subscription.Dispose();
    SwitchOff(attack);
    Game::Entities().Remove<TagEnemyStopWalk>(attack.enemy);
}

ElectricController::EnemyAttack* ElectricController::FindAttack(Entity tower, Entity enemy) {
    const auto entry = boltManager.find(tower);
    if (entry == boltManager.end()) return nullptr;
    const auto attack = std::ranges::find(entry->second, enemy, &EnemyAttack::enemy);
    return attack == entry->second.end() ? nullptr : &*attack;
}

}  // namespace hexward
