// Fits the camera to the board, between the header and the tower bar, and shakes it on request.
#pragma once

#include "engine/core/Random.h"
#include "engine/reactive/Task.h"
#include "engine/scene/Behaviour.h"
#include "game/model/Records.h"

namespace hexward {

class CameraController : public Behaviour {
public:
    // Around the walkable cells, so they must leave room for the walls.
    float upPaddingInPixels = 100;
    // Above the tower bar. The fit, which happens once in a level, adds the bar's height to it.
    float downPaddingInPixels = 25;
    // Both sides together. It also has to hold the half step that the bounds may leave out.
    float sidePaddingInPixels = 200;

private:
    void Load(const Fields& fields) override;
    void Start() override;
    void Fit();
    Task<> Shake(CameraShake shake);

    Vec3 originalPosition{0};
    // Its own, so that a shake never changes how the game goes on.
    RandomStream jitter{1};
};

}  // namespace hexward
