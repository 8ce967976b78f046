// One planet of the carousel. Pressing it lists its levels.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/model/ScriptableLevel.h"

namespace hexward {

class PlanetController : public Behaviour {
public:
    void OnStart();
    void SetSprite(Sprite sprite) { imageComponent->sprite = sprite; }
    // The level panel calls this right after it makes the planet and hides it, so the levels are
    // there before any press.
    void SetLevels(std::vector<LevelPtr> value) { levels = std::move(value); }

private:
    void Load(const Fields& fields) override;
    std::string Unusable() const override;
    void Start() override;

    Ref<Image> imageComponent;
    Ref<Button> button;
    std::vector<LevelPtr> levels;
    // Looked up in Start, and handed to ChooseLevel with the levels.
    Ref<SceneObject> canvas;
};

}  // namespace hexward
