// Lets the player press into the lattice on its own object.
#pragma once

#include "engine/scene/Behaviour.h"

namespace hexward {

class MeshDeformerInput : public Behaviour {
    void Load(const Fields& fields) override;
    void Update() override;

    // How far in front of the surface the push comes from, so that it makes a dent.
    float forceOffset = 0.1f;
};

}  // namespace hexward
