/*
 * While the pointer is held over the lattice, pushes it every frame from just off the surface,
 * through the `MeshDeformer` on the same object.
 */
#include "game/hud/MeshDeformerInput.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "game/hud/MeshDeformer.h"

namespace hexward {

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
