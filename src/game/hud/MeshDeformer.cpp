#include "game/hud/MeshDeformer.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "game/model/GameEvents.h"

#include <algorithm>

namespace hexward {
namespace {

// A death is one blow, which must look the same at every frame rate.
constexpr float kBlowSeconds = 1 / 60.f;
// More could not be told apart, would fling the lattice off the screen, and each costs a pass over all vertices.
constexpr int kMostBlowsPerFrame = 4;
// The springs overshoot without bound when stepped much further than this at once.
constexpr float kLongestStep = 0.1f;
// An offset or a speed below this does not show.
constexpr float kCalm = 0.001f;

}  // namespace

void MeshDeformer::Load(const Fields& fields) {
    fields.Read("springForce", springForce);
    fields.Read("damping", damping);
    fields.Read("force", force);
}

void MeshDeformer::Start() {
    deformingMesh = Object().Get<LatticeMesh>();
    originalVertices = deformingMesh->Vertices();
    Settle();
    GameEvents::meshDeform.Subscribe(*this, [this](Vec3 point) { OnEnemyDeath(point); });
}

void MeshDeformer::Update() {
    uniformScale = Object().scale.x;
    deathsThisFrame = 0;
    if (atRest) return;

    Advance(std::min(Clock::Get().DeltaTime(), kLongestStep));
    if (IsCalm()) Settle();
    deformingMesh->SetVertices(displacedVertices);
    deformingMesh->RecomputeNormals();
}

void MeshDeformer::AddDeformingForce(Vec3 point) {
    Push(point, std::min(Clock::Get().DeltaTime(), kLongestStep));
}

void MeshDeformer::OnEnemyDeath(Vec3 point) {
    if (deathsThisFrame == kMostBlowsPerFrame) return;
    ++deathsThisFrame;
    Push(point, kBlowSeconds);
}

void MeshDeformer::Push(Vec3 point, float seconds) {
    const Vec3 origin = Object().ToLocal(point);
    for (std::size_t i = 0; i < displacedVertices.size(); ++i) {
        const Vec3 away = (displacedVertices[i] - origin) * uniformScale;
        vertexVelocities[i] += DirectionOf(away) * (force / (1 + glm::dot(away, away)) * seconds);
    }
    atRest = false;
}

void MeshDeformer::Advance(float dt) {
    const float pull = uniformScale * springForce * dt;
    const float speedKept = 1 - damping * dt;
    const float localStep = dt / uniformScale;
    for (std::size_t i = 0; i < displacedVertices.size(); ++i) {
        Vec3& velocity = vertexVelocities[i];
        velocity = (velocity - (displacedVertices[i] - originalVertices[i]) * pull) * speedKept;
        displacedVertices[i] += velocity * localStep;
    }
}

bool MeshDeformer::IsCalm() const {
    for (std::size_t i = 0; i < displacedVertices.size(); ++i) {
        const float offset = glm::distance(displacedVertices[i], originalVertices[i]);
        if (offset > kCalm || glm::length(vertexVelocities[i]) > kCalm) return false;
    }
    return true;
}

void MeshDeformer::Settle() {
    displacedVertices = originalVertices;
    vertexVelocities.assign(originalVertices.size(), Vec3{0});
    atRest = true;
}

void MeshDeformerInput::Load(const Fields& fields) {
    fields.Read("forceOffset", forceOffset);
}

void MeshDeformerInput::Update() {
    const Pointer& pointer = Input::Get().GetPointer();
    if (!pointer.held) return;
    if (const auto hit = Object().Get<LatticeMesh>().CastFromCamera(pointer.position)) {
        Object().Get<MeshDeformer>().AddDeformingForce(hit->point + hit->normal * forceOffset);
    }
}

}  // namespace hexward
