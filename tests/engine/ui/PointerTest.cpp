/*
 * Plays presses, drags and wheel turns into a running canvas and checks what is hit, clicked,
 * scrolled or visible. Each event gets a frame of its own, so a press has taken effect before its
 * release arrives. Clicks are counted on the button named "Go", so CountClicks has to come after
 * the Add that makes it.
 */
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/PointerDown.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace hexward {
namespace {

using testing::ElementsAre;

constexpr Vec2 kMiddle{540, 960};
// The image inside takes the pointer, yet a press on it has to count for the button around it.
constexpr auto kButton = R"({"name": "Go", "UiRect": {"size": [200, 200]}, "Button": {},
    "children": [{"Image": {"blocksPointer": true}}, {"Label": {"text": "Start"}}]})";
// A window 400 high on a list 1000 high, whose first row is a button that fills the window.
constexpr auto kList = R"({"name": "List", "UiRect": {"size": [400, 400]}, "ScrollView": {"content": "Content"},
    "children": [{"name": "Content", "UiRect": {"anchor": "topEdge", "size": [0, 1000]}, "VerticalLayout": {},
    "children": [{"name": "Go", "UiRect": {"size": [0, 410]}, "Button": {}},
                 {"name": "Later", "UiRect": {"size": [0, 400]}, "Button": {}, "Label": {"text": "Later"}}]}]})";

class PointerTest : public CanvasFixture {
protected:
    void CountClicks() {
        The<Button>("Go").WhenClicked(owner, [this] { ++clicks; });
    }

    Lifetime owner;
    int clicks = 0;
};

TEST_F(PointerTest, AClickIsAPressAndAReleaseOnOneInteractableButton) {
    Add(kButton);
    CountClicks();

    Press(kMiddle);
    Release({0, 0});
    Press({0, 0});
    Release(kMiddle);
    The<Button>("Go").interactable = false;
    Tap(kMiddle);
    EXPECT_EQ(clicks, 0);

    The<Button>("Go").interactable = true;
    // The button reaches 100 from its middle, so this point is just inside the corner.
    Tap(kMiddle + Vec2{99, 99});
    EXPECT_EQ(clicks, 1) << "the pressed look must not shrink the button away from under the finger";
}

TEST_F(PointerTest, AHigherCanvasCoversAButtonUntilItIsHidden) {
    // The cover is added first, so it is its order of 1 that puts it on top, not its place in the
    // scene.
    SceneObject& cover = AddTo(Scenes::Get().Root(), R"({"Canvas": {"order": 1}, "Image": {"blocksPointer": true}})");
    AddTo(Scenes::Get().Root(), R"({"Canvas": {}, "children": [)" + std::string(kButton) + "]}");
    const Control control = Canvases::Get().Controls().at(0);
    EXPECT_EQ(control.caption, "Start");
    EXPECT_FALSE(control.reachable);

    const auto reachable = [] { return Canvases::Get().Controls().at(0).reachable; };
    cover.scale = Vec3{0};
    EXPECT_TRUE(reachable());
    cover.scale = Vec3{1};
    cover.Get<UiRect>().opacity = 0;
    EXPECT_TRUE(reachable());
}

TEST_F(PointerTest, AHandlerMayDestroyItsControlOrThrow) {
    SceneObject& button = Add(kButton);
    CountClicks();
    // The button is gone before the throw, and the error has to end up in the log rather than
    // leave Tap.
    button.Add<PointerDown>().onPointerDown.Subscribe(owner, [&](const PointerEvent&) {
        button.Destroy();
        throw std::runtime_error("jammed");
    });
    Step();
    log.ExpectError("jammed");

    Tap(kMiddle);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Canvases::Get().HitAt(kMiddle), nullptr);
}

TEST_F(PointerTest, AToggleFlipsBeforeItsListenersHear) {
    auto& toggle = Add(R"({"UiRect": {"size": [200, 200]}, "Toggle": {"whenOn": "On"},
        "children": [{"name": "On", "UiRect": {}, "Label": {"text": "on"}}]})")
                       .Get<Toggle>();
    std::vector<bool> heard;
    toggle.WhenClicked(owner, [&] { heard.push_back(toggle.IsOn()); });
    EXPECT_THAT(Canvases::Get().VisibleTexts(), ElementsAre());

    Tap(kMiddle);
    Tap(kMiddle);
    // Set by code, the toggle changes without telling its listeners, so `heard` stays at two
    // entries.
    toggle.SetOn(true);
    EXPECT_THAT(heard, ElementsAre(true, false));
    EXPECT_THAT(Canvases::Get().VisibleTexts(), ElementsAre("on"));
}

TEST_F(PointerTest, ADragScrollsAndFlingsButNeverClicks) {
    auto& view = Add(kList).Get<ScrollView>();
    CountClicks();

    Press(kMiddle);
    // The content can travel 1000 - 400 = 600, so a drag of 60 is 0.1 of the way.
    MoveTo(kMiddle + Vec2{0, 60});
    EXPECT_FLOAT_EQ(view.Value(), 0.1f);
    Release(kMiddle + Vec2{0, 60});
    // The finger is up by now, so it is the fling that carries the list from 0.1 past 0.15.
    for (int frame = 0; frame < 10; ++frame) Step();
    EXPECT_GT(view.Value(), 0.15f);
    EXPECT_EQ(clicks, 0);

    view.SetValue(0);
    Press(kMiddle);
    Release(kMiddle + Vec2{0, 10});
    EXPECT_EQ(clicks, 1) << "a finger that trembles still taps";
    EXPECT_EQ(view.Value(), 0);
}

TEST_F(PointerTest, TheWheelStopsAtTheEndAndWhatIsClippedIsOutOfReach) {
    Add(kList);
    // The window spans 760 to 1160. The second row lies from 350 to 750, so this point is on it
    // but clipped away.
    EXPECT_EQ(Canvases::Get().HitAt({540, 600}), nullptr);
    EXPECT_THAT(Canvases::Get().VisibleTexts(), ElementsAre());

    // The wheel event gives no point of its own, so the pointer is put over the list first.
    MoveTo(kMiddle);
    Send({.kind = InputEvent::Kind::Wheel, .wheel = {0, -50}});
    EXPECT_EQ(The("Content").anchoredPosition.y, 600);
    EXPECT_THAT(Canvases::Get().VisibleTexts(), ElementsAre("Later"));
}

TEST_F(PointerTest, ACarouselScrollsSideways) {
    auto& view = Add(R"({"UiRect": {"anchor": "fill"}, "ScrollView": {"content": "Pages", "horizontal": true},
        "children": [{"name": "Pages", "UiRect": {"anchor": "leftEdge", "size": [3240, 0]}}]})")
                     .Get<ScrollView>();
    // The pages can travel 3240 - 1080 = 2160, and half of that is 1080. The drag below goes 540
    // to the left, a further 0.25, and its downward part counts for nothing.
    view.SetValue(0.5f);
    EXPECT_EQ(The("Pages").ScreenRect().x, -1080);

    Press(kMiddle);
    MoveTo({0, 0});
    EXPECT_FLOAT_EQ(view.Value(), 0.75f);
}

}  // namespace
}  // namespace hexward
