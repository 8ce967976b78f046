// The facts about the selected tower, kept up to date while it fights.
#pragma once

#include "engine/ui/Label.h"
#include "game/model/Records.h"

namespace hexward {

class TowerInfoUI : public Behaviour {
public:
    void InitStatistic(Entity tower, const TowerInfo& info);

private:
    void Load(const Fields& fields) override;
    void Start() override;
    void ShowRadius(float radius);

    Ref<Label> towerName;
    Ref<Label> level;
    Ref<Label> zoneRadius;
    Ref<Label> dealedDamage;
};

}  // namespace hexward
