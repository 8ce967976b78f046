/*
 * Runs visual effects on a small stage and checks the events they raise, the particles they draw
 * and the errors they report. Play places an object with the given recipe and adds its events to
 * one list that all effects of a test share. Steps of the application move time on, and DrawnQuads
 * turns the drawing into boxes whose number and place can be compared.
 */
#include "engine/graphics/StageTest.h"
#include "engine/graphics/VisualEffect.h"

namespace hexward {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class VisualEffectTest : public StageTest {
protected:
    // The recipe is JSON text put in as it stands: either a whole object or a name in its own
    // quotes, which refers to a file.
    VisualEffect& Play(const std::string& recipe) {
        auto& effect = Place(R"({"VisualEffect": {"effect": )" + recipe + "}}").Get<VisualEffect>();
        effect.outputEvent.Subscribe(effect, [this](std::string_view name) { events.emplace_back(name); });
        return effect;
    }

    std::vector<std::string> events;
};

constexpr const char* kTimed = R"({"parameters": {"Hold": 1},
    "events": [{"name": "open", "time": 0}, {"name": "close", "time": "0.5 + Hold"}]})";

TEST_F(VisualEffectTest, RaisesEachEventOnceARunInGameTime) {
    VisualEffect& effect = Play(kTimed);
    // Moves "close" from 1.5 to 2.5 seconds.
    effect.SetFloat("Hold", 2);
    VisualEffects::Get().Advance(1);
    EXPECT_THAT(events, IsEmpty()) << "a listener that has not started yet would miss it";

    // This brings the run to 2 seconds, short of "close", so the second advanced above was not
    // counted. The paused step adds nothing, and the next half second reaches 2.5.
    app.Step(2);
    Clock::Get().timeScale = 0;
    app.Step(10);
    EXPECT_THAT(events, ElementsAre("open"));
    Clock::Get().timeScale = 1;
    app.Step(0.5f);
    app.Step(10);
    EXPECT_THAT(events, ElementsAre("open", "close"));

    // Hiding and showing starts a new run, so "open" is raised again. The changed Hold is kept:
    // with the recipe's own value, "close" would fall within these 2 seconds.
    effect.Object().SetActive(false);
    effect.Object().SetActive(true);
    app.Step(2);
    EXPECT_THAT(events, ElementsAre("open", "close", "open"));
}

TEST_F(VisualEffectTest, AListenerMayHideDestroyOrRestartIt) {
    VisualEffect &hidden = Play(kTimed), &destroyed = Play(kTimed), &restarted = Play(kTimed);
    // Each of these runs in the middle of a step that is long enough for both events. Once a
    // listener has stepped in, "close" must not follow from the run that it broke off.
    hidden.outputEvent.Subscribe(hidden, [&](auto) { hidden.Object().SetActive(false); });
    destroyed.outputEvent.Subscribe(destroyed, [&](auto) { destroyed.Object().Destroy(); });
    restarted.outputEvent.Subscribe(restarted, [&](auto) { restarted.Restart(); });
    app.Step(10);
    app.Step(10);
    EXPECT_THAT(events, testing::Each("open"));
}

TEST_F(VisualEffectTest, AStoppedStreamLetsItsParticlesLiveOn) {
    VisualEffect& effect = Play(R"({"parameters": {"Count": 8}, "emitters": [{"rate": "Count", "x": "age"}]})");
    app.Step(3);
    const std::vector<Rect> flowing = DrawnQuads();
    effect.SetInt("Count", 0);
    // Stopping the stream takes effect on new particles only, so the same picture is drawn until
    // time passes.
    EXPECT_EQ(DrawnQuads(), flowing);
    // Eight a second that live for a second make eight at once. After 0.45 seconds the four
    // youngest are left, and after 1.05 none.
    app.Step(0.45f);
    EXPECT_EQ(DrawnQuads().size(), 4U);
    app.Step(0.6f);
    EXPECT_THAT(DrawnQuads(), IsEmpty());

    effect.SetInt("Count", 8);
    // A quarter of a second at 8 a second gives two, so the time without a stream is not made up
    // for.
    app.Step(0.25f);
    EXPECT_EQ(DrawnQuads().size(), 2U);
}

TEST_F(VisualEffectTest, APathFollowsTheObjectsItIsBoundTo) {
    SceneObject& bolt = Place(R"({"position": [1, 1], "children": [{"name": "End"}], "VisualEffect": {
        "bind": {"B": "End"},
        "effect": {"parameters": {"A": [0, 0], "B": [0, 0]},
                   "emitters": [{"along": ["A", "A", "B", "B"], "x": 0.5, "y": 1}]}}})");
    app.Step(0.1f);
    // Moved after the step and before the drawing, so the path has to use the place where the
    // object is now. Half way from (1, 1) to (5, 1) and one unit aside is (3, 2), which is pixel
    // (840, 1160), the middle of the expected box.
    bolt.At("End").SetWorldPosition({5, 1, 0});
    EXPECT_THAT(DrawnQuads(), ElementsAre(Rect{835, 1155, 10, 10}));
}

TEST_F(VisualEffectTest, ACrowdIsThinnedWithoutTouchingOtherEffects) {
    assets.Write("hit.json", R"({"emitters": [{"count": 30}]})");
    // A thousand effects share one recipe and ask for 30,000 particles in all, which are cut to a
    // few hundred. The single effect with another recipe must keep its full 500.
    for (int i = 0; i < 1000; ++i) Play(R"("hit")");
    Play(R"({"emitters": [{"count": 500, "x": 1}]})");
    app.Step(0.1f);
    const std::vector<Rect> quads = DrawnQuads();
    // The two crowds are told apart by their left edges: a box of 10 pixels starts at 535 for x =
    // 0 and at 635 for x = 1.
    EXPECT_EQ(std::ranges::count(quads, 635, &Rect::x), 500);
    EXPECT_NEAR(static_cast<double>(std::ranges::count(quads, 535, &Rect::x)), 400, 200);
}

TEST_F(VisualEffectTest, MistakesNameTheFileAndTheField) {
    // Each mistake is paired with the field that the message must name. In the last one the time
    // comes to 3601 seconds, one past the hour.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"emitters": [{"sise": 1}]})", "sise"},
        {R"({"emitters": [{"alpha": "Missing"}]})", "alpha"},
        {R"({"emitters": [{"along": ["A", "B", "C", "D"]}]})", "along"},
        {R"({"parameters": {"Wide": [1, 2, 3, 4, 5]}})", "Wide"},
        // No later than an hour, with the parameters as written.
        {R"({"parameters": {"Hold": 3600}, "events": [{"name": "close", "time": "Hold + 1"}]})", "events[0].time"},
    };
    for (const auto& mistake : cases) {
        // The same file is written anew for each case, so a recipe that failed must not be
        // remembered under its name.
        assets.Write("bad.json", mistake.first);
        EXPECT_THAT([&] { Play(R"("bad")"); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("bad"), HasSubstr(mistake.second))));
    }
}

// Either file may be the one at fault, so both are named.
TEST_F(VisualEffectTest, SettingAParameterThatTheLookLacksNamesTheLookToo) {
    // An event at exactly 3600 seconds is still allowed, so the misspelt parameter is the only
    // mistake here.
    assets.Write("look.json", R"({"parameters": {"Tint": "#ffffff"}, "events": [{"name": "end", "time": 3600}]})");
    EXPECT_THAT([] { Place(R"({"VisualEffect": {"effect": "look", "parameters": {"Tnt": 1}}})"); },
                ThrowsMessage<DataError>(AllOf(HasSubstr("stage: VisualEffect.parameters.Tnt"),
                                               HasSubstr("look.json has no such parameter"))));
}

}  // namespace
}  // namespace hexward
