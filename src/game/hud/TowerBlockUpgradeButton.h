// Stands in for the upgrade button while the next level is still to be earned, and fills with the damage dealt.
#pragma once

#include "engine/core/AppStatic.h"
#include "engine/reactive/Subject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/model/Records.h"

namespace hexward {

class TowerBlockUpgradeButton : public Behaviour {
public:
    // The selected tower's next level has just been earned.
    static inline Subject<Entity>& towerUnlockUpgrade = AppStatic();

    // For a selected tower that has a next level. The figure climbs from 0 to where the type stands.
    void UpdateButton();

private:
    void Load(const Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDamage(TowerType type);
    void Show(float percent);

    Ref<Image> img;
    Ref<Image> shadowImg;
    Ref<Label> percentageText;

    // Both in percent.
    int progress = 0;
    float shown = 0;
};

}  // namespace hexward
