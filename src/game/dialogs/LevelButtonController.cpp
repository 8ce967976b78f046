/*
 * Fills one row of the level list from a level and its saved score, greys it out on request, and
 * builds its row of tower icons. `Load` binds the parts of the layout that the other methods write
 * to, so it has to come first.
 */
#include "game/dialogs/LevelButtonController.h"

#include "engine/prefs/Preferences.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UiRect.h"
#include "game/services/NumberText.h"
#include "game/services/OfferLook.h"
#include "game/services/TowersData.h"

#include <fmt/core.h>

#include <algorithm>

namespace hexward {
namespace {

constexpr Color kWonGround{0.5f, 0.5f, 0.5f, 1};
constexpr Color kWonText{0.2f, 0.2f, 0.2f, 1};

}  // namespace

void LevelButtonController::Load(const Fields& fields) {
    fields.Require("levelName", levelName);
    fields.Require("life", life);
    fields.Require("waves", waves);
    fields.Require("scores", scores);
    fields.Require("startMoney", startMoney);
    fields.Require("towers", towers);
    fields.Require("image", image);
    fields.Require("ContainerWithWaveLifeMoney", ContainerWithWaveLifeMoney);
    fields.Read("textMeshElemets", textMeshElemets);
}

std::string LevelButtonController::Unusable() const {
    // The row tells which level it offers by the level's name, which must show on the row itself.
    const SceneObject& name = levelName->Object();
    // Only the centre of the name has to lie on the row; a long name whose ends stick out still
    // passes.
    if (BoundsOnScreen(Object()).Contains(BoundsOnScreen(name).Centre())) return {};
    return fmt::format("the level's name \"{}\" is laid out off the row, where no player would see it{}", name.name,
                       name.Makers());
}

void LevelButtonController::Initialize(const ScriptableLevel& level) {
    LevelName(level.levelName);
    Waves(static_cast<int>(level.waves.context.size()));
    Life(level.life);
    StartMoney(level.startMoney);
    SetScores(Preferences::Get().GetInt(level.uuid));
    Image(level.mapImage);
}

void LevelButtonController::StartMoney(int amount) {
    startMoney->text = WithThousands(amount) + "$";
}

void LevelButtonController::SetScores(int score) {
    // Without a score the label keeps the text and the active state that the layout gave it. No
    // path here hides it again once a score has been shown.
    if (score == 0) return;
    scores->text = "Scores: " + WithThousands(score);
    scores->Object().SetActive(true);
}

void LevelButtonController::Image(Sprite sprite) {
    // An empty sprite leaves the layout's own picture in place.
    if (sprite) image->sprite = sprite;
}

void LevelButtonController::SetStateCompleat() {
    // The type is written in full because inside this class `Image` names the method.
    Object().Get<hexward::Image>().color = kWonGround;
    ContainerWithWaveLifeMoney->color = kWonGround;
    for (const Ref<Label> text : {life, levelName, scores, startMoney}) DisableElement(*text);
    for (const Ref<Label> text : textMeshElemets) DisableElement(*text);
}

void LevelButtonController::DisableElement(Label& text) {
    text.glow = false;
    text.color = kWonText;
}

void LevelButtonController::GenerateTowers(std::string_view catalogueJson, const std::vector<TowerType>& allowed) {
    const auto catalogue = Data::FromText(catalogueJson, "the tower catalogue").As<GameData>();
    // The first child serves as the model for size and aspect, so the layout must supply one, and
    // it can be destroyed only after the last icon has copied from it.
    SceneObject& model = towers->Child(0);
    // Icons follow the catalogue's order, not that of `allowed`. An allowed type that the
    // catalogue lacks gets no icon.
    for (const TowersData& tower : catalogue.towers) {
        if (!allowed.empty() && std::ranges::find(allowed, tower.type) == allowed.end()) continue;
        SceneObject& icon = towers->AddChild(model.name);
        icon.Add<UiRect>().extraSize = model.Get<UiRect>().extraSize;
        auto& picture = icon.Add<hexward::Image>();
        picture.keepAspect = model.Get<hexward::Image>().keepAspect;
        picture.sprite = TowerSprite(tower.sprite);
    }
    model.Destroy();
}

}  // namespace hexward
