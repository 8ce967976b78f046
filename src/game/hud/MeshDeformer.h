// Makes the background's lattice wobble like jelly where enemies die. Each vertex hangs on a damped spring.
#pragma once

#include "engine/graphics/LatticeMesh.h"

#include <vector>

namespace hexward {

class MeshDeformer : public Behaviour {
public:
    float springForce = 20;
    float damping = 5;
    float force = 120;

    // Pushes every vertex away from a point of the world, for the time of this frame.
    void AddDeformingForce(Vec3 point);

private:
    void Load(const Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnEnemyDeath(Vec3 point);
    void Push(Vec3 point, float seconds);
    void Advance(float dt);
    bool IsCalm() const;
    void Settle();

    Ref<LatticeMesh> deformingMesh;
    std::vector<Vec3> originalVertices;
    std::vector<Vec3> displacedVertices;
    std::vector<Vec3> vertexVelocities;
    float uniformScale = 1;
    bool atRest = true;
    int deathsThisFrame = 0;
};

// Lets the player press into the lattice.
class MeshDeformerInput : public Behaviour {
    void Load(const Fields& fields) override;
    void Update() override;

    // How far in front of the surface the push comes from, so that it makes a dent.
    float forceOffset = 0.1f;
};

}  // namespace hexward
