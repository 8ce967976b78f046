/*
 * Makes a bar for each upgrade as its own child and finds it again by tower. Hiding is left to the
 * bars themselves.
 */
#include "game/hud/TowerLoaderManager.h"

#include "engine/scene/Fields.h"

namespace hexward {

void TowerLoaderManager::Load(const Fields& fields) {
    fields.RequireMaking<TowerLoaderController>("loader", loader);
}

void TowerLoaderManager::CreateProgress(Entity tower, int durationMs) {
    // Drops the bars that have removed themselves, so the list does not grow with each upgrade.
    std::erase_if(buffer, [](const auto& bar) { return !bar; });
    auto& bar = loader.Instantiate(Object()).Get<TowerLoaderController>();
    bar.Begin(tower, durationMs);
    buffer.emplace_back(bar);
}

void TowerLoaderManager::RestoreProgress(Entity tower) {
    for (const auto& bar : buffer) {
        if (bar && bar->IsFor(tower)) bar->Show();
    }
}

}  // namespace hexward
