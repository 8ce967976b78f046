/*
 * Spawns a sniper's flash where its bullet appears, and turns it with the tower through the
 * effect's "Rotation" property. The angle is captured by value, so the set-up needs nothing from
 * the event.
 */
#include "game/effects/MuzzleService.h"

#include "engine/graphics/VisualEffect.h"
#include "game/effects/FXManager.h"
#include "game/services/MathTools.h"

namespace hexward {

void MuzzleService::HandleMuzzleEffect(const MuzzleDTO& muzzleDTO) const {
    if (muzzleDTO.towerInfo.towerType != TowerType::SNIPER) return;
    const float angle = MathTools::GetAngleFromQuaternion(muzzleDTO.towerTransform.rotation);
    const auto setUp = [angle](VisualEffect& effect) { effect.SetVector("Rotation", Vec3{0, 0, angle}); };
    FXManager::Instance().CreateEffect("muzzle_sniper", muzzleDTO.bulletSpawnPosition, {setUp});
}

}  // namespace hexward
