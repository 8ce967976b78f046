#include "MenuTest.h"
#include "engine/app/Application.h"
#include "engine/ui/ScrollView.h"
#include "game/menu/ScrollController.h"
#include "game/model/Game.h"
#include "game/model/ScriptableLevel.h"
#include "platform/Paths.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>

namespace hexward {
namespace {

using namespace testing;

class PlanetsTest : public MenuTest {
protected:
    PlanetsTest() {
        AddPlanets("Levels/Planets", PlanetWith(1) + "," + PlanetWith(2, "Amber") + "," + PlanetWith(3, "Cinder"));
    }

    void Swipe(float distance) {
        Play().hand.Drag({540 - distance / 2, 1000}, {540 + distance / 2, 1000});
        Run("wait 2");
    }

    static void ExpectInFront(std::string_view name) {
        EXPECT_NEAR(Named(name).Get<UiRect>().ScreenRect().Centre().x, 540, 1.5) << name;
        for (const auto& planet : Named("Content").GetChildren()) {
            EXPECT_NEAR(planet->scale.x, planet->name == name ? 1 : 0.8, 0.01) << planet->name;
        }
    }
};

TEST_F(PlanetsTest, TheSpinnerComesFirstEachTimeAndCannotBeCutShort) {
    for (int visit = 0; visit < 2; ++visit) {
        Run("tap Planets\n wait 0.8");
        EXPECT_EQ(Named("Spinner").Get<UiRect>().opacity, 1);
        EXPECT_FALSE(CanPress("Back") || CanPress("Verdant") || CanPress("Start Game"));
        Run("wait 0.8");
        EXPECT_EQ(Named("Spinner").Get<UiRect>().opacity, 0);
        EXPECT_TRUE(CanPress("Back") && CanPress("Verdant"));
        EXPECT_THAT(Named("Content").GetChildren(), SizeIs(3));
        Run("tap Back\n wait 1");
        EXPECT_THAT(Named("Content").GetChildren(), IsEmpty());
    }
}

TEST_F(PlanetsTest, TheCarouselSnapsToTheNearestPlanet) {
    options.mouse = true;
    Run("tap Planets\n wait 2");
    Swipe(-400);
    ExpectInFront("Verdant");
    Swipe(-700);
    ExpectInFront("Amber");
    EXPECT_THAT(State().dialogs, IsEmpty());
}

TEST(ScrollSnapTest, APositionOnTheEdgeBetweenTwoBandsSnapsToNeither) {
    struct Case {
        std::size_t planets;
        float scrollPos;
        std::optional<std::size_t> planet;
    };
    const Case cases[] = {
        {4, 0.5f, std::nullopt},
        {4, 0.49f, 1},
        {4, 0.51f, 2},
        {3, 0.25f, std::nullopt},
        {3, 0.75f, std::nullopt},
        {3, 0.74f, 1},
        {5, 0.625f, std::nullopt},
        // Three sevenths and a fourteenth, each rounded, add up to just over a half.
        {8, 0.5f, std::nullopt},
        {4, 0, 0},
        {4, 1, 3},
        {4, -0.1f, 0},
        {4, -0.2f, std::nullopt},
        {4, std::numeric_limits<float>::quiet_NaN(), std::nullopt},
        {1, 0, std::nullopt},
    };
    for (const auto& [planets, scrollPos, planet] : cases) {
        EXPECT_EQ(ScrollController::SnapIndex(scrollPos, planets), planet) << planets << " planets at " << scrollPos;
    }
}

TEST_F(PlanetsTest, APlanetListsItsLevelsAgainAfterTheListWasLeft) {
    Run("tap Planets\n wait 2");
    Swipe(-700);
    Run("tap Amber\n tap Close\n wait 1.2\n tap Amber\n wait 1.2");
    EXPECT_THAT(State().texts, Contains(StartsWith("Level ")).Times(2));
    Run("tap Level 2\n wait 0.2");
    EXPECT_EQ(State().scene, "Level");
    EXPECT_EQ(Game::CurrentLevel().uuid, "row2");
}

TEST_F(PlanetsTest, ALonePlanetStaysPut) {
    AddPlanets("Levels/Planets", PlanetWith(1));
    Run("tap Planets\n wait 2");
    Swipe(-700);
    ExpectInFront("Verdant");
}

TEST_F(PlanetsTest, ABadPlanetListDoesNotShutThePlayerIn) {
    for (const std::string list : {"{", "{}", R"({"planets": {}})"}) {
        SCOPED_TRACE(list);
        Quit();
        AddAsset("Levels/Planets.json", list);
        log.ExpectError("Levels/Planets.json:");
        Run("tap Planets\n wait 2\n tap Back\n wait 1");
        EXPECT_TRUE(CanPress("Start Game"));
        EXPECT_EQ(State().errors, 1);
    }
}

// A state that the planets' panel or its spinner plays, left out, is told by its file as the game starts, and not
// found missing as the player waits for the planets.
TEST_F(PlanetsTest, AStateThatThePanelPlaysIsFoundAsTheMenuLoads) {
    const struct {
        std::string file, animator, field;
    } animators[] = {{"Scenes/Menu.json", "/children/4/Animator", "children[4].Animator"},
                     {"UI/Menu/PlanetPanel.json", "/children/1/Animator", "children[1].Animator"}};
    for (const auto& [file, animator, field] : animators) {
        for (const char* state : {"show", "hide"}) {
            SCOPED_TRACE(fmt::format("{} without {}", file, state));
            const auto shipped = nlohmann::json::parse(std::ifstream(AssetsFolder() + "/" + file));
            auto json = shipped;
            json[nlohmann::json::json_pointer(animator + "/states")].erase(state);
            AddAsset(file, json.dump());
            log.ExpectError(
                fmt::format(R"({}: {}.states: there is no state "{}", which the game plays)", file, field, state));
            Play();
            // The menu cannot be shown without it.
            EXPECT_TRUE(Application::Get().IsQuitRequested());
            Quit();
            AddAsset(file, shipped.dump());
        }
    }
}

// A control that calls a behaviour which is gone from the menu is told of as the game starts, not when it is pressed.
TEST_F(PlanetsTest, ACallToABehaviourThatTheMenuLacksIsToldAsItLoads) {
    auto menu = nlohmann::json::parse(std::ifstream(AssetsFolder() + "/Scenes/Menu.json"));
    menu["children"][4].erase("LevelPanelController");
    AddAsset("Scenes/Menu.json", menu.dump());
    log.ExpectError("there is no LevelPanelController to call (it was looked for in what Scenes/Menu.json and");
    Play();
    EXPECT_TRUE(Application::Get().IsQuitRequested());
}

}  // namespace
}  // namespace hexward
