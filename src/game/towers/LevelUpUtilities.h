// The steps that building and upgrading share, whatever the tower's type.
#pragma once

#include "engine/reactive/Subject.h"
#include "game/model/Records.h"

namespace hexward {

class SceneObject;
class Sprite;

struct LevelUpUtilities {
    // Starts an upgrade's overlay and timer. When the time is up the stream carries the duration in milliseconds and
    // completes, and then the upgrade's completion is published. A tower that was sold meanwhile gets neither, and
    // the timer ends with the level.
    static Stream<int> EndOfDuration(const TowerUpgrade& towerUp);

    // Hides the tower, and returns the overlay that stands in for it.
    static SceneObject& StartUpgradeAnimation(const TowerUpgrade& towerUp);
    // Empty when the catalogue names a picture that does not exist.
    static Sprite LoadLevelSprite(TowerType type, int level);
    // Shows the tower again, as it looks at that level.
    static void UpdateSprite(const TowerUpgrade& towerUp, int level);

    // The only ways in which a zone changes: both announce the new radius.
    static void SetZone(Entity tower, float radius);
    static void IncreaseZone(Entity tower, float value);
};

}  // namespace hexward
