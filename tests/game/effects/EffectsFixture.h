// An open board on which a test stands towers and motionless enemies exactly where it wants them.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/effects/FXManager.h"
#include "game/enemies/EnemySpawner.h"
#include "game/model/Game.h"
#include "game/services/MathTools.h"
#include "game/towers/TowerTest.h"

namespace hexward {

class EffectsFixture : public TowerTest {
protected:
    static constexpr int kHealth = 100000;
    // The middle of the site, where a tower stands unless it is given a cell.
    static constexpr Vec3 kCentre{1.8f, 1.5588f, 0};

    void SetUp() override {
        EnterLevel();
        GameEvents::towerTotalDealtDamage.Subscribe(listening, [this](const auto& event) { dealt.push_back(event); });
    }

    void EnterLevel() {
        LoadLevel(R"({"uuid": "effects", "levelName": "Effects", "life": 20, "startMoney": 100000,
          "map": {"origin": [0, 0], "rows": ["S.......E", ".........", ".........", ".........", ".........",
                                             ".........", ".........", ".........", "........E"]},
          "waves": {"context": [{"enemyCounts": [{"enemy": "TRIANGLE", "count": 1, "durationSeconds": 1}]}]}})");
    }

    // At that distance from the centre; 90 degrees is straight ahead of a new tower.
    static Entity Enemy(float distance, float degrees = 90, int health = kHealth) {
        const Entity enemy = EnemySpawner::Instance->SpawnEnemy(EnemyType::TRIANGLE);
        Of<LocalTransform>(enemy).position = MathTools::GetRelativeVector(kCentre, degrees, distance);
        EnemyInfo& info = Of<EnemyInfo>(enemy);
        info.speed = 0;
        info.health = health;
        info.maxHealth = kHealth;
        return enemy;
    }

    template <class T>
    static bool Has(Entity entity) {
        return World::Get().Has<T>(entity);
    }
    static int Lost(Entity enemy) { return kHealth - Of<EnemyInfo>(enemy).health; }

    // The copies of a template, oldest first.
    static std::vector<SceneObject*> Instances(std::string_view name) {
        std::vector<SceneObject*> found;
        for (const auto& child : FXManager::Instance().Object().GetChildren()) {
            if (child->name == name) found.push_back(child.get());
        }
        return found;
    }
    static std::vector<SceneObject*> Shown(std::string_view name) {
        auto found = Instances(name);
        std::erase_if(found, [](const SceneObject* instance) { return !instance->IsActive(); });
        return found;
    }

    void Until(const std::function<bool()>& done, double seconds = 15) {
        if (!Play().RunUntil(done, seconds)) throw std::runtime_error("waited in vain");
    }
    void UntilShown(std::string_view name) {
        Until([name] { return !Shown(name).empty(); });
    }

    std::vector<TowerDealtDamageDTO> dealt;
};

}  // namespace hexward
