// Scores every kill, shows the combo, and floats the points up from where the enemy died.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/hud/Combo.h"
#include "game/model/Records.h"

#include <vector>

namespace hexward {

class TextRendererParticleSystem;

// A floating number that is still gathering the kills around it.
struct PointSpawn {
    Vec3 position{0};
    int score = 0;
    unsigned id = 0;
};

class ScoreController : public Behaviour {
    void Load(const Fields& fields) override;
    void Start() override;
    void Update() override;

    void OnKill(const DestroyEnemyDTO& kill);
    void SetScore(int value);
    void SetProgress(float fill, Color color);
    void SetMultiply();
    void AddFloatingPoints(Vec3 position, int points);
    void ShowFloatingPoints(unsigned id, Ref<TextRendererParticleSystem> emitter);

    Ref<Image> progressUpImage;
    Ref<Image> progressDownImage;
    Ref<Label> multiplyLeft;
    Ref<Label> multiplyRight;
    Ref<Label> textScore;
    Color runningColor;
    Color graceColor;

    int scores = 0;
    Combo combo;
    int shownMultiple = 0;
    std::vector<PointSpawn> pointsSpawn;
    unsigned lastId = 1;
};

}  // namespace hexward
