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
#include <optional>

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

// The shipped file with one member set, or taken out where there is no value.
std::string Changed(const std::string& file, const std::string& member, std::optional<nlohmann::json> value) {
    auto json = nlohmann::json::parse(std::ifstream(AssetsFolder() + "/" + file));
    const nlohmann::json::json_pointer place(member);
    if (value) {
        json[place] = *value;
    } else if (auto& parent = json[place.parent_pointer()]; parent.is_array()) {
        parent.erase(std::stoul(place.back()));
    } else {
        parent.erase(place.back());
    }
    return json.dump();
}

// A menu that would hide a way on, or keep the player in the planets or out of the menu, is told by its file as the
// game starts: so is each state of the panel's animator, as it leaves the screen.
TEST_F(PlanetsTest, AMenuThatWouldHideAWayOnOrShutThePlayerInIsToldAsItLoads) {
    const struct {
        std::string file, member;
        std::optional<nlohmann::json> value;
        std::string error;
    } cases[] = {
        // Coming in, the panel would move the whole menu up, and going out leave it there.
        {"Scenes/Menu.json", "/children/4/Animator/states/show/tracks/1/target", std::nullopt,
         R"(Scenes/Menu.json: children[4].Animator.states.hide: expected it to leave "Canvas" as it was before "show")"},
        {"Scenes/Menu.json", "/children/4/Animator/states/hide/tracks", nlohmann::json::array(),
         R"(Scenes/Menu.json: children[4].Animator.states.hide: expected it to leave "Home" as it was before "show")"},
        {"Scenes/Menu.json", "/children/4/Animator/states/show/onEnd", std::nullopt,
         "Scenes/Menu.json: children[4].Animator.states.show: expected \"onEnd\" to call "
         "LevelPanelController.ShowSpinner, which the game waits for"},
        // The panel would never be seen, nor its way back.
        {"Scenes/Menu.json", "/children/4/Animator/states/show/tracks/4/property", "scale",
         "Scenes/Menu.json: children[4]: once the panel has come in, its close \"Back\" cannot be pressed: the button "
         "is not seen"},
        {"Scenes/Menu.json", "/children/4/Canvas", std::nullopt,
         "Scenes/Menu.json: children[4]: the menu is on no Canvas, so none of its buttons is drawn"},
        // Every dialog measures itself by the canvas of that name, and a planet opens its levels on it.
        {"Scenes/Menu.json", "/children/4/name", "Screen", R"(Scenes/Menu.json: there is no object "Canvas")"},
        {"Scenes/Menu.json", "/children/4", std::nullopt, R"(Scenes/Menu.json: there is no object "Canvas")"},
        // The menu's order puts a part of the home screen over the planets' way back.
        {"Scenes/Menu.json", "/children/4/children",
         nlohmann::json::array({{{"template", "UI/Menu/PlanetPanel"}}, {{"template", "UI/Menu/Home"}}}),
         R"(Scenes/Menu.json: children[4].children[1]: its )"},
        {"UI/Menu/Home.json", "/children/3/children/0/Button/onClick", std::nullopt,
         "Scenes/Menu.json: children[4]: no button calls MenuController.OnClickStartGame, which the player needs (it "
         "was looked for in what Scenes/Menu.json and UI/Menu/Home.json"},
        {"UI/Menu/PlanetPanel.json", "/children/2/children/1/Button", std::nullopt,
         "Scenes/Menu.json: children[4]: no button calls LevelPanelController.HideLevel, which the player needs"},
        // The planets would come where no finger can reach them.
        {"UI/Menu/PlanetPanel.json", "/UiRect/anchor", std::nullopt,
         "Scenes/Menu.json: children[4]: once the panel has come in, its planets cannot be reached: the carousel is 0 "
         "by 1440 once laid out"},
        {"UI/Menu/PlanetPanel.json", "/children/2/children/1/UiRect/anchor", std::nullopt,
         R"(its planets cannot be reached: the carousel lies under "Back")"},
        {"UI/Menu/PlanetPanel.json", "/children/0/children/0/GridLayout", std::nullopt,
         R"(Scenes/Menu.json: children[4]: the planets' content "Content" needs a GridLayout whose cells a finger can )"
         R"(tap, 60 by 60 at least (it is made from UI/Menu/PlanetPanel.json))"},
        // Drawn over Start Game, and taking its taps.
        {"UI/Menu/Home.json", "/children/3/children/1/UiRect/position", nlohmann::json::array({0, 0}),
         R"(the button lies under "Planets" (it is made from UI/Menu/SideButton.json and UI/Menu/Home.json), which )"
         R"(is drawn after it and takes its presses)"},
        {"UI/Menu/PlanetPanel.json", "/UiRect/opacity", std::nullopt,
         R"(Scenes/Menu.json: children[4].Animator.states.hide: expected it to leave "Planet Panel" as it was before )"
         R"("show" (it is made from UI/Menu/PlanetPanel.json and Scenes/Menu.json))"},
    };
    for (const auto& [file, member, value, error] : cases) {
        SCOPED_TRACE(file + member);
        AddAsset(file, Changed(file, member, value));
        log.ExpectError(error);
        Play();
        EXPECT_TRUE(Application::Get().IsQuitRequested());
        Quit();
        AddAsset(file, nlohmann::json::parse(std::ifstream(AssetsFolder() + "/" + file)).dump());
    }
}

// The level list is as tall as its rows ask. At every height that it can take, a list that the player could not close,
// or whose rows could not be reached, is told by its file as the game starts, and the menu stays.
TEST_F(PlanetsTest, ALevelListThatCouldNotBeClosedOrUsedIsRefused) {
    const std::string file = "UI/LevelStudio/LEVEL_STUDIO.json";
    const struct {
        std::string member;
        std::optional<nlohmann::json> value;
        std::string error;
    } cases[] = {
        // A tap beside the list closes it, but most of that backdrop lies under the list.
        {"/children/1/children/3", std::nullopt,
         "no button calls LevelStudioController.OnClose, which the player needs"},
        {"/children/1/children/3/UiRect/position", nlohmann::json::array({-44, -1000}),
         R"(with one row, its close "Close" cannot be pressed: the button is laid out off the screen)"},
        // The dialog itself would grow off the screen, and the list that it holds have no height.
        {"/LevelStudioController/panel", std::nullopt,
         R"(with one row, its close "Close" cannot be pressed: the button is laid out off the screen)"},
        // Its rows are laid out in it as it is read, and so the row's own button is told first, by what places it.
        {"/children/1/children/4/children/0/UiRect/anchor", std::nullopt,
         "UI/LevelStudio/LevelButton.json: the button is -80 by 410 once laid out, and a finger needs 60 by 60 (it is "
         "placed by what UI/LevelStudio/LEVEL_STUDIO.json make)"},
    };
    for (const auto& [member, value, error] : cases) {
        SCOPED_TRACE(member);
        Quit();
        AddAsset(file, Changed(file, member, value));
        log.ExpectError(error.starts_with("UI/") ? error : file + ": " + error);
        Run("tap Start Game\n wait 1\n tap Easy\n wait 1");
        EXPECT_TRUE(CanPress("Easy"));
        EXPECT_EQ(State().errors, 1);
    }
}

// A planet that no press would open, or whose parts could not be laid out, is told by its file as the planets come,
// and the player can go back to the menu.
TEST_F(PlanetsTest, APlanetThatCouldNotBeOpenedOrShownIsToldAsThePlanetsCome) {
    const std::string file = "Planets/Planet.json";
    const std::pair<std::string, std::string> cases[] = {
        {"/Button/onClick", "no button calls PlanetController.OnStart, which the player needs"},
        {"/children/3/UiRect", "Planets/Planet.json: children[3]: lacks UiRect, which the game needs"},
        // What the planet that is made from it would change is gone.
        {"/children/0/children/0/VisualEffect",
         R"("Orbit" has no VisualEffect to change (it was looked for in what Planets/Planet.json make))"},
    };
    for (const auto& [member, error] : cases) {
        SCOPED_TRACE(member);
        Quit();
        AddAsset(file, Changed(file, member, std::nullopt));
        log.ExpectError(error);
        Run("tap Planets\n wait 2\n tap Back\n wait 1");
        EXPECT_TRUE(CanPress("Start Game"));
        EXPECT_EQ(State().errors, 1);
    }
}

// A row that would lay out its level's name off itself offers a level that no player could tell, and one that brings in
// a panel that slides its button to a place of its own leaves that button off the screen. The list is refused by the
// row's file, and the chooser stays.
TEST_F(PlanetsTest, ARowThatShowsItsPartsOffItselfIsRefused) {
    const std::string file = "UI/LevelStudio/LevelButton.json";
    const struct {
        std::string member;
        nlohmann::json value;
        std::string error;
    } cases[] = {
        {"/children/2/UiRect/position", nlohmann::json::array({-28, 352}),
         R"(UI/LevelStudio/LevelButton.json: the level's name "Name" is laid out off the row)"},
        {"/children/6/children/3/template", "Level/Hud/TowerPanel",
         R"(UI/LevelStudio/LevelButton.json: children[6].children[3]: it brings in the button "Sell" of )"
         R"(Level/Hud/TowerPanel.json, which "Panel" of UI/LevelStudio/LEVEL_STUDIO.json leaves off the screen)"},
    };
    for (const auto& [member, value, error] : cases) {
        SCOPED_TRACE(member);
        Quit();
        AddAsset(file, Changed(file, member, value));
        log.ExpectError(error);
        Run("tap Start Game\n wait 1\n tap Easy\n wait 1");
        EXPECT_TRUE(CanPress("Easy"));
        EXPECT_EQ(State().errors, 1);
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
