// Keeps a progress bar for each running upgrade. Only the selected tower's is shown.
#pragma once

#include "engine/scene/Template.h"
#include "game/hud/TowerLoaderController.h"

#include <vector>

namespace hexward {

class TowerLoaderManager : public Behaviour {
public:
    static inline Ref<TowerLoaderManager> Instance;

    void CreateProgress(Entity tower, int durationMs);
    // Shows the tower's bar, if it has one.
    void RestoreProgress(Entity tower);

private:
    void Load(const Fields& fields) override;
    void OnCreate() override { Instance = this; }

    Template loader;
    // A bar removes itself when its upgrade is over, and then reads as null here.
    std::vector<Ref<TowerLoaderController>> buffer;
};

}  // namespace hexward
