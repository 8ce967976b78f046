/*
 * Counts down the timer of each waiting tower and, once it falls below zero, takes off both the
 * waiting tag and the one that stops rotation.
 */
#include "game/towers/WaitAfterShootSystem.h"

#include "game/model/Components.h"
#include "game/model/Tags.h"

namespace hexward {

void WaitAfterShootSystem::Update(World& world, float dt) {
    for (auto [tower, gun] : world.Query<ShootComponent>().With<TagWaitAfterShot>()) {
        gun.waitAfterShotTimer -= dt;
        if (gun.waitAfterShotTimer >= 0) continue;
        commands.Remove<TagWaitAfterShot>(tower);
        commands.Remove<TagStopRotation>(tower);
    }
    // The removals wait until the loop is over, because they change which towers the query
    // matches.
    commands.Playback(world);
}

}  // namespace hexward
