// Scores every kill, shows the combo, and floats the points up from where the enemy died.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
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

// Kills fill the combo's timer, and a full one raises the multiplier. A lull, and a grace period after it, lower it.
class ScoreController : public Behaviour {
public:
    // The full time of a multiplier, in seconds, and the kills that it takes to fill it.
    static int getTimer(int index);
    static int getEnemiesCount(int index);

private:
    void Load(const Fields& fields) override;
    void Start() override;
    void Update() override;

    void OnKill(const DestroyEnemyDTO& kill);
    void SetScore(int value);
    void ChangeMultiple(int value);
    void SetProgress(float secondsLeft, Color color);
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
    // 0 before the first kill, and at least 1 from then on.
    int multiple = 0;
    float timer = 0;
    float timePerOneEnemie = 0;
    float allTime = 0;
    float extraTime = 0;

    std::vector<PointSpawn> pointsSpawn;
    unsigned _id = 1;
};

}  // namespace hexward
