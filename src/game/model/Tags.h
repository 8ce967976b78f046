// The components without data.
#pragma once

namespace hexward {

// Enemies
struct TagEnemy {};
struct TagEnemyTriangle {};  // Turns to face where it walks.
struct TagEnemyStopWalk {};  // Held by a bolt.
struct TagDamage {};         // Hit since the last hit display.

// Towers
struct TagTower {};
struct TagShooter {};  // Fires bullets.
struct TagTowerImpulse {};
struct TagUpgrade {};  // An upgrade is running.
struct TagStopRotation {};
struct TagBlockRotationAfterShoot {};  // Stops turning whenever it has no target.
struct TagWaitAfterShot {};            // Holds still after a shot.
struct TagStopShoot {};                // A flame or frost burst is running.

// Bullets and the rest
struct TagExplosion {};       // Explodes where it hits.
struct BulletWormHoleTag {};  // Opens a wormhole where it hits.
struct WormHoleTag {};
struct TagTileHealth {};
struct TagPrefabStartLoaded {};  // A template holder that the registry has yet to see.

// Free for templates to carry; no system looks at them
struct FlameTag {};
struct TagBackLaser {};
struct TagFrontLaser {};
struct TagParticleEffect {};
struct TagShoot {};

}  // namespace hexward
