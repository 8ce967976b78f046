// One row of the level list.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/model/ScriptableLevel.h"

namespace hexward {

class LevelButtonController : public Behaviour {
public:
    void Initialize(const ScriptableLevel& level);
    // Greys the row out. It can still be pressed.
    void SetStateCompleat();
    // Replaces the model icon by one for each tower of the catalogue that is allowed. An empty list allows all.
    void GenerateTowers(std::string_view catalogueJson, const std::vector<TowerType>& allowed);

    void LevelName(std::string name) { levelName->text = std::move(name); }
    void Waves(int count) { waves->text = std::to_string(count); }
    void Life(int count) { life->text = std::to_string(count); }
    void StartMoney(int amount);
    void SetScores(int score);
    void Image(Sprite sprite);
    static void DisableElement(Label& text);

private:
    void Load(const Fields& fields) override;
    std::string Unusable() const override;

    Ref<Label> levelName;
    Ref<Label> life;
    Ref<Label> waves;
    Ref<Label> scores;
    Ref<Label> startMoney;
    Ref<SceneObject> towers;
    Ref<hexward::Image> image;
    Ref<hexward::Image> ContainerWithWaveLifeMoney;
    // The other texts that are greyed out.
    std::vector<Ref<Label>> textMeshElemets;
};

}  // namespace hexward
