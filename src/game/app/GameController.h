// Runs the level scene: builds the towers that are placed, keeps the cost maps current, and pauses on Escape.
#pragma once

#include "engine/physics/Bodies.h"
#include "engine/reactive/Task.h"
#include "engine/scene/Behaviour.h"
#include "game/model/Records.h"

#include <vector>

namespace hexward {

class GameController : public Behaviour {
public:
    // These two publish new cost maps. The cursor or the sale has changed the cell's tile by then.
    static void OnSelectTile(const Tower& tower);
    static void OnUpdateMap(int);
    // Takes the price, and builds and selects the tower.
    void OnCreateTank(const Tower& tower);

    // Gives the tower a zone of its own, as yet without a radius.
    static void NewSphereCollider(Entity tower);
    static CollisionFilter LayerFilter(std::uint32_t belongsTo, std::uint32_t collidesWith) {
        return {belongsTo, collidesWith};
    }

private:
    void Load(const Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static Task<> Pause();

    // The background that ripples.
    Ref<SceneObject> meshDeform;
    // The towers built in this level. A sold one stays listed until the next is built.
    std::vector<Entity> allEntities;
};

}  // namespace hexward
