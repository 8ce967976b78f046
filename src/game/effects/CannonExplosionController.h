// The blast of a cannon's shell, which hurts and slows every enemy around it.
#pragma once

#include "game/model/Records.h"

namespace hexward {

class CannonExplosionController {
public:
    // The shell of a tower that was sold meanwhile is seen and heard, and no more.
    static void HandleEffect(const BulletExplosionEffect& collisionDTO);

private:
    static void CreateColliderAndBeatEnemies(Vec3 position, const ExplosionComponent& explosion, Entity tower);
};

}  // namespace hexward
