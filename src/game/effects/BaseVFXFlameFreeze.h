// What flame and frost share: a burst that holds its tower's fire, follows its turning, casts rays, and fades out.
#pragma once

#include "engine/core/AppStatic.h"
#include "engine/physics/Bodies.h"
#include "game/effects/VFXBase.h"
#include "game/model/Records.h"

#include <map>
#include <vector>

namespace hexward {

class BaseVFXFlameFreeze : public VFXBase {
public:
    // From the tower's centre to where the effect stands.
    static constexpr float offset = 0.25f;

    // Stops every burst where it is, at the end of the level.
    static void UnsubscribeAll();

    void setLength(float length) { visualEffect->SetFloat("Length", length); }

protected:
    void StartBurst(const BaseEffectDTO& effect, int lengthMs, int castIntervalMs);
    // One cast, now.
    void StartRayCast() { Attempt(&BaseVFXFlameFreeze::OnHandleRayCast); }

    Entity FiringTower() const { return burst.tower; }
    // Throws when the tower is gone.
    Quat TowerRotation() const;
    // What a ray from the tower meets, were the tower turned like that. The list holds until the next ray.
    const std::vector<Entity>& RayCast(Quat facing, float length, CollisionFilter filter);

private:
    virtual void OnHandleRayCast() = 0;

    // A step that fails, as each does once the tower is sold, hides the effect and closes the burst.
    void Attempt(void (BaseVFXFlameFreeze::*step)());
    void DisposeAllSubscription() { currentUse.DisposeAll(); }
    void OnHandleUpdate();
    void OnHandleCloseAnimation(bool holdTheFire);
    void DisableEffect();
    void EndBurst();
    void StandAtMuzzle();
    Vec3 FrontPoint(Quat facing, float distance) const;

    // The running burst of each tower, until it has faded.
    static inline std::map<Entity, Ref<BaseVFXFlameFreeze>>& subscriptionManager = AppStatic();

    BaseEffectDTO burst;
    std::vector<Entity> hits;
};

}  // namespace hexward
