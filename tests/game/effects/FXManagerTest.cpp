/*
 * Exercises the effect manager's pools, where an instance that has finished is hidden and handed
 * out again before a new one is made. The tests count the copies of a template and those on show,
 * and use waits placed around the end of an effect to tell when one becomes free. The last test
 * checks how a text is packed into the numbers of a single particle.
 */
#include "EffectsFixture.h"
#include "engine/graphics/ParticleSystem.h"
#include "game/effects/FlameController.h"
#include "game/effects/TextRendererParticleSystem.h"

namespace hexward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using FXManagerTest = EffectsFixture;

TEST_F(FXManagerTest, ANamedEffectGrowsItsPoolAndEachShowingLastsItsOwnTime) {
    FXManager& manager = FXManager::Instance();
    // A hundred more than the pool holds at the start, so it has to grow. "Death" with a capital
    // adds nothing to this pool: the loop and the later showing make up `crowd + 1`.
    const std::size_t crowd = Instances("death").size() + 100;
    manager.CreateEffect("Death", kCentre);
    for (std::size_t i = 0; i < crowd; ++i) manager.CreateEffect("death", kCentre);
    const float duration = Shown("death")[0]->Get<BaseEffectInfo>().totalDuration;
    Play().Wait(duration / 2);
    manager.CreateEffect("death", {1, 2, 0});
    const auto pool = Instances("death");
    EXPECT_THAT(pool, SizeIs(crowd + 1));
    EXPECT_EQ(Shown("death"), pool);
    EXPECT_EQ(pool.back()->WorldPosition(), Vec3(1, 2, 0));

    // Now at 1.25 durations: the crowd ended at 1, the late one lasts until 1.5. The new showing
    // reuses the front instance and lasts until 2.25, so at 1.75 it is alone.
    Play().Wait(duration * 0.75);
    manager.CreateEffect("death", kCentre);
    EXPECT_THAT(Shown("death"), ElementsAre(pool.front(), pool.back()));
    Play().Wait(duration * 0.5);
    EXPECT_THAT(Shown("death"), ElementsAre(pool.front()));
    EXPECT_EQ(Instances("death"), pool);
}

TEST_F(FXManagerTest, AParticleEffectLastsUntilItsLastParticleIsGone) {
    Effect effect = Data::FromText(R"({"effectName": "smoke", "effect": {"name": "smoke",
        "BaseEffectInfo": {"isVFX": false}, "ParticleSystem": {"duration": 0.5, "startLifetime": 1}}})",
                                   "test")
                        .As<Effect>();
    // A particle emitted at the end of the 0.5 seconds lives for 1 more, so the effect ends at
    // 1.5, between the checks at 1.45 and 1.55.
    effect.Show(FXManager::Instance(), kCentre, {[](VisualEffect&) { FAIL() << "there is nothing to set up"; }});
    Play().Wait(1.45);
    EXPECT_THAT(Shown("smoke"), SizeIs(1));
    Play().Wait(0.1);
    EXPECT_THAT(Shown("smoke"), IsEmpty());
}

TEST_F(FXManagerTest, TheEarliestSleepingControllerIsTakenFirst) {
    FXManager& manager = FXManager::Instance();
    std::vector<FlameController*> taken(200);
    for (auto& flame : taken) flame = &manager.GetFlame();
    // Released out of order on purpose: they come back by their place in the pool, 3, 64, 130, not
    // by the time of release.
    for (const int place : {130, 3, 64}) taken[place]->Disable();
    EXPECT_TRUE(taken[3]->isSleep());

    for (const int place : {3, 64, 130}) EXPECT_EQ(&manager.GetFlame(), taken[place]);
    EXPECT_FALSE(taken[3]->isSleep());
    manager.GetFlame();
    EXPECT_THAT(Instances("flame"), SizeIs(201));
}

TEST_F(FXManagerTest, AnEmitterIsFreeExactlyWhileItIsHidden) {
    FXManager& manager = FXManager::Instance();
    TextRendererParticleSystem* first = &manager.GetStringParticle();
    // Asking for an emitter does not reserve it; only showing a text makes the next call return
    // another.
    EXPECT_EQ(&manager.GetStringParticle(), first);
    manager.CreateStringEffect(kCentre, "hello");
    EXPECT_THAT(first->Object().Get<ParticleSystem>().Particles(), SizeIs(1));
    EXPECT_NE(&manager.GetStringParticle(), first);
    Play().Wait(1.05);
    EXPECT_EQ(&manager.GetStringParticle(), first);
}

TEST_F(FXManagerTest, ATextIsPackedIntoOneParticle) {
    TextRendererParticleSystem& emitter = FXManager::Instance().GetStringParticle();
    emitter.Object().SetActive(true);
    emitter.textureData.chars = "0123456789+-Aa";
    emitter.SpawnParticle(kCentre, "+12a?", Color{}, 0.5f);
    emitter.SpawnParticle(kCentre, std::string(30, '9'), Color{});
    for (const float amount : {2.5f, 3.5f, 0.4f, -1.f}) emitter.SpawnParticle(kCentre, amount, Color{});

    const auto& system = emitter.Object().Get<ParticleSystem>();
    const auto particles = system.Particles();
    ASSERT_THAT(particles, SizeIs(5));
    // Each glyph takes two digits, its column and its row counted from the bottom of ten, by its
    // place in `chars`. "+12" gives 08, 19, 29, hence 81929; "a" matches the earlier "A" as 28,
    // and the unknown "?" gives 00.
    EXPECT_EQ(particles[0].custom1, Vec4(81929, 280000, 0, 0));
    EXPECT_EQ(particles[0].custom2, Vec4(0, 0, 0, 5));
    EXPECT_EQ(particles[0].size, Vec3(5, 1, 1) * (0.5f * system.startSize));
    // Eight numbers of three pairs hold 24 pairs, and the last pair is the length, which leaves 23
    // glyphs.
    EXPECT_EQ(particles[1].custom2, Vec4(999999, 999999, 999999, 999923)) << "cut to 23 glyphs";
    // Amounts are rounded with halves going to the even number, so 2.5 gives "+2" and 3.5 gives
    // "+4". The 0.4 rounds to zero and makes no particle, hence five in all.
    EXPECT_EQ(particles[2].custom1.x, 82900) << "+2";
    EXPECT_EQ(particles[3].custom1.x, 84900) << "+4";
    EXPECT_EQ(particles[4].custom1.x, 181900) << "-1";
}

}  // namespace
}  // namespace hexward
