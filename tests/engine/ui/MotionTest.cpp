/*
 * Checks easing curves, tweens and animator states, the last two by stepping the application in
 * slices and comparing values at each stop. Tweens and tracks here run evenly over time, so an
 * expected value follows from the share of the duration that has passed.
 */
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasFixture.h"

namespace hexward {
namespace {

using MotionTest = CanvasFixture;

struct Bell : Behaviour {
    void Ring() { ++rings; }

    int rings = 0;
};

TEST(EasingTest, CurvesHaveTheirKnownValues) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::easeInOutQuad, 0.25f, 0.125f},      {Ease::easeInOutCubic, 0.75f, 0.9375f},
        {Ease::easeOutQuint, 0.5f, 0.96875f},      {Ease::easeInOutQuint, 0.25f, 0.015625f},
        {Ease::easeInOutExpo, 0.25f, 0.015625f},   {Ease::easeOutCirc, 0.4f, 0.8f},
        {Ease::easeInOutCirc, 0.3f, 0.1f},         {Ease::easeInBack, 0.5f, -0.0876975f},
        {Ease::easeOutElastic, 0.15f, 1.3535534f},
    };
    for (const auto& [curve, t, expected] : cases) EXPECT_NEAR(Eased(curve, t), expected, 1e-5f) << NameOf(curve);
}

TEST_F(MotionTest, ADelayedTweenCarriesOnFromAnEarlierOneEvenInAPause) {
    SceneObject& object = Add(R"({"UiRect": {}})");
    Clock::Get().timeScale = 0;
    int completions = 0;
    TweenScale(object, Vec3{3}, 1);
    // The second tween takes its start when its delay ends, at 3; had it taken the 1 of the moment
    // it was made, the scale would not come back through 2. The fifth step runs past the end to
    // show that completion comes once.
    TweenScale(object, Vec3{1}, 1).Delay(1).OnComplete([&] { ++completions; });

    for (const float expected : {2.0f, 3.0f, 2.0f, 1.0f, 1.0f}) {
        Step(0.5f);
        EXPECT_EQ(object.scale.x, expected);
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(MotionTest, ACancelledOrOrphanedTweenNeverCompletes) {
    auto& first = Add(R"({"UiRect": {}})").Get<UiRect>();
    auto& cancelled = Add(R"({"UiRect": {}})").Get<UiRect>();
    auto& destroyed = Add(R"({"UiRect": {}})").Get<UiRect>();
    // This handler runs while the other two tweens are due in the same step, and must stop both
    // before they finish. The fade it starts waits for the next step: 0.25 of its 1 second leaves
    // 0.75.
    TweenMove(first, {5, 5}, 0).OnComplete([&] {
        CancelTweens(cancelled.Object());
        destroyed.Object().Destroy();
        TweenFade(first, 0, 1);
    });
    for (UiRect* rect : {&cancelled, &destroyed}) TweenMove(*rect, {5, 5}, 0).OnComplete([] { ADD_FAILURE(); });

    Step();
    Step(0.25f);
    EXPECT_EQ(cancelled.anchoredPosition, Vec2(0, 0));
    EXPECT_EQ(first.opacity, 0.75f);
}

TEST_F(MotionTest, AnAnimatorPlaysItsTracksInTurnAndCallsOnceAtTheEnd) {
    BehaviourTypes::Get().Add<Bell>("Bell").Offer("Ring", &Bell::Ring);
    // Delays count from the start of the state, not from the track listed before: the second track
    // runs from 0.5 to 1.5 and the first from 2 to 3, so the stop at 2.5 reads 0.75.
    SceneObject& object =
        Add(R"({"UiRect": {}, "Bell": {}, "Animator": {"states": {"blink": {"onEnd": "Bell.Ring", "tracks": [
        {"property": "opacity", "from": 1, "to": 0.5, "delay": 2, "seconds": 1},
        {"property": "opacity", "from": 0, "to": 1, "delay": 0.5, "seconds": 1}]}}}})");
    object.Get<Animator>().Play("blink");

    for (const float expected : {0.0f, 0.5f, 1.0f, 1.0f, 0.75f}) {
        Step(0.5f);
        EXPECT_EQ(object.Get<UiRect>().opacity, expected);
    }
    EXPECT_EQ(object.Get<Bell>().rings, 0);
    Step(1);
    Step(1);
    EXPECT_EQ(object.Get<Bell>().rings, 1);
    EXPECT_THROW(object.Get<Animator>().Play("wink"), std::runtime_error);
}

}  // namespace
}  // namespace hexward
