// The upgrade rules of one tower type: what its weapon is set to when it is built, and when each upgrade ends.
#pragma once

#include "engine/ecs/World.h"
#include "engine/reactive/Lifetime.h"
#include "game/model/Records.h"

#include <array>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace hexward {

// A row of a type's table: one field of a component, and its value at each level.
class LevelValue {
public:
    // In place of a value: that level leaves the field as it is.
    static constexpr std::nullopt_t kKeep = std::nullopt;

    template <class Value>
    using Entry = std::optional<std::type_identity_t<Value>>;

    template <class Component, class Value>
    LevelValue(Value Component::*field, Entry<Value> first, Entry<Value> second, Entry<Value> third)
        : write([field, values = std::array{first, second, third}](World& world, Entity tower, int level) {
              const Entry<Value>& value = values.at(static_cast<std::size_t>(level - 1));
              if (value) world.Get<Component>(tower).*field = *value;
          }) {}

    void Write(World& world, Entity tower, int level) const { write(world, tower, level); }

private:
    std::function<void(World&, Entity, int)> write;
};

struct TowerLevelUp {
    TowerType type{};
    std::vector<LevelValue> values;
    // A beam stays drawn until it is switched off, so an upgrade or a sale has to do that.
    bool hasBeam = false;

    // The rules must outlive `owner`.
    void Instantiate(Lifetime& owner) const;

    void OnCreate(const TowerUpgrade& towerUp) const { WriteValues(towerUp.entity, 1); }
    void UpgradeToLevel_2(const TowerUpgrade& towerUp) const { UpgradeTo(towerUp, 2); }
    void UpgradeToLevel_3(const TowerUpgrade& towerUp) const { UpgradeTo(towerUp, 3); }
    static void OnDeleteTower(const DeleteTowerDTO& tower);

private:
    void OnStart(const TowerUpgrade& towerUp) const;
    void UpgradeTo(const TowerUpgrade& towerUp, int level) const;
    void WriteValues(Entity tower, int level) const;
};

}  // namespace hexward
