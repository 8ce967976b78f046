/*
 * Pushes change the speed of the vertices, and each frame's step turns speed into displacement
 * while springs pull back to the original shape. Once all vertices are calm the shape snaps to the
 * original, and the mesh is left alone until the next push.
 */
#include "game/hud/MeshDeformer.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/model/GameEvents.h"

#include <algorithm>

namespace hexward {
namespace {

// The springs overshoot without bound when stepped much further than this at once.
constexpr float kLongestStep = 0.1f;
// An offset or a speed below this does not show.
constexpr float kCalm = 0.001f;

float FrameStep() {
    return std::min(Clock::Get().DeltaTime(), kLongestStep);
}

}  // namespace

void MeshDeformer::Load(const Fields& fields) {
    fields.Read("springForce", springForce);
    fields.Read("damping", damping);
    fields.Read("force", force);
}

void MeshDeformer::Start() {
    _deformingMesh = Object().Get<LatticeMesh>();
    _originalVertices = _deformingMesh->Vertices();
    // Also gives the working arrays their size, which a push relies on.
    Settle();
    GameEvents::meshDeform.Subscribe(*this, [this](Vec3 point) {
        // The setting hides the lattice for the whole level, and every death would cost a pass over it for nothing.
        if (IsActive()) AddDeformingForce(point);
    });
}

void MeshDeformer::Update() {
    // Refreshed even at rest, because a push needs it too.
    _uniformScale = Object().scale.x;
    if (atRest) return;

    Advance(FrameStep());
    // Settling before the upload makes the last shape shown exactly the original one.
    if (IsCalm()) Settle();
    _deformingMesh->SetVertices(_displacedVertices);
    _deformingMesh->RecomputeNormals();
}

void MeshDeformer::AddDeformingForce(Vec3 point) {
    const float seconds = FrameStep();
    const Vec3 origin = Object().ToLocal(point);
    for (std::size_t i = 0; i < _displacedVertices.size(); ++i) {
        const Vec3 away = (_displacedVertices[i] - origin) * _uniformScale;
        // The push fades with distance: a force of 120 acts in full at 0, as 60 at distance 1 and
        // as 12 at distance 3. Over 0.02 seconds, 60 adds a speed of 1.2.
        _vertexVelocities[i] += DirectionOf(away) * (force / (1 + glm::dot(away, away)) * seconds);
    }
    atRest = false;
}

void MeshDeformer::Advance(float dt) {
    const float pull = _uniformScale * springForce * dt;
    const float speedKept = 1 - damping * dt;
    // Speeds are in scaled units and vertices in local ones, hence the division. The scale must
    // not be 0.
    const float localStep = dt / _uniformScale;
    for (std::size_t i = 0; i < _displacedVertices.size(); ++i) {
        Vec3& velocity = _vertexVelocities[i];
        // The new speed moves the vertex in the same step. Damping of 5 keeps half the speed over
        // the longest step of 0.1.
        velocity = (velocity - (_displacedVertices[i] - _originalVertices[i]) * pull) * speedKept;
        _displacedVertices[i] += velocity * localStep;
    }
}

bool MeshDeformer::IsCalm() const {
    for (std::size_t i = 0; i < _displacedVertices.size(); ++i) {
        const float offset = glm::distance(_displacedVertices[i], _originalVertices[i]);
        // Both must be small, as a swinging vertex passes its resting place at speed.
        if (offset > kCalm || glm::length(_vertexVelocities[i]) > kCalm) return false;
    }
    return true;
}

void MeshDeformer::Settle() {
    _displacedVertices = _originalVertices;
    _vertexVelocities.assign(_originalVertices.size(), Vec3{0});
    atRest = true;
}

}  // namespace hexward
