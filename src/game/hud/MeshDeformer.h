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
    void Advance(float dt);
    bool IsCalm() const;
    void Settle();

    Ref<LatticeMesh> _deformingMesh;
    std::vector<Vec3> _originalVertices;
    std::vector<Vec3> _displacedVertices;
    std::vector<Vec3> _vertexVelocities;
    float _uniformScale = 1;
    bool atRest = true;
};

}  // namespace hexward
