/*
 * Tests the store of entities and what works on it: handles, queries, recorded commands and the
 * fixed step. Each test gets a fresh world from the fixture and fills it with lamps, whose two
 * fields show whether a change to one leaves the other alone. Commands are recorded first and
 * change the world only at playback, and the fixed step test relies on a buffer that is played
 * back within the group's update.
 */
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "support/LogCheck.h"

#include <gmock/gmock.h>

namespace hexward {
namespace {

using testing::UnorderedElementsAre;

struct Lamp {
    int fuel = 0;
    int wick = 0;
};
struct TagLit {};
struct TagShielded {};

struct Entities : testing::Test {
    template <class... Tags>
    Entity MakeLamp(int fuel) {
        const Entity entity = world.Create();
        world.Add(entity, Lamp{fuel});
        (world.Add<Tags>(entity), ...);
        return entity;
    }

    World world;
};

TEST_F(Entities, AnOldHandleNeverReachesTheEntityThatTookItsIndex) {
    const Entity old = MakeLamp(1);
    const Entity other = MakeLamp(2);
    world.Destroy(old);
    const Entity heir = MakeLamp(3);
    // Without the reused index the rest would prove nothing about telling the two apart.
    ASSERT_EQ(heir.index, old.index);

    // Changes through an old handle are ignored without a word, while reading or copying through
    // one throws.
    world.Add<TagLit>(old);
    world.Remove<Lamp>(old);
    world.Destroy(old);
    EXPECT_FALSE(world.Exists(old) || world.Exists({}) || world.Has<TagLit>(heir));
    EXPECT_THROW(world.Get<Lamp>(old), std::runtime_error);
    EXPECT_THROW(world.Instantiate(old), std::runtime_error);
    EXPECT_EQ(world.Get<Lamp>(other).fuel, 2);
    EXPECT_EQ(world.Get<Lamp>(heir).fuel, 3);
}

TEST_F(Entities, QueriesMatchByTagsAndSkipTemplatesButNotTheirCopies) {
    const Entity lit = MakeLamp<TagLit>(1);
    MakeLamp<TagLit, TagShielded>(2);
    MakeLamp(3);
    // The template itself has the right tags but is left out of the result. Its copy is found, so
    // the template tag is not copied with the rest.
    const Entity copy = world.Instantiate(MakeLamp<TagLit, TagTemplate>(4));

    EXPECT_THAT(world.Query<Lamp>().With<TagLit>().Without<TagShielded>().Entities(), UnorderedElementsAre(lit, copy));
    EXPECT_EQ(world.Get<Lamp>(copy).fuel, 4);
}

TEST_F(Entities, AQuerySurvivesAWorldThatChangesUnderIt) {
    for (int i = 0; i < 8; ++i) MakeLamp(i);
    int visits = 0;
    // Each visit adds a hundred lamps while the query is under way, and the third destroys
    // everything. The count stays at 3 because the five lamps not yet reached are gone by then.
    for ([[maybe_unused]] auto match : world.Query<Lamp>()) {
        for (int i = 0; i < 100; ++i) MakeLamp(0);
        if (++visits == 3) world.DestroyAll();
    }
    EXPECT_EQ(visits, 3);
}

TEST_F(Entities, CommandsPlayBackInOrderKeepOtherFieldsAndSkipTheGone) {
    const Entity lamp = MakeLamp(10);
    const Entity gone = MakeLamp(0);
    CommandBuffer commands;
    // Each command reads the fuel when it is played back, so the two together take 10 down to 4.
    // Values noted at recording would give 7.
    for (int i = 0; i < 2; ++i) commands.Record([lamp](World& later) { later.Get<Lamp>(lamp).fuel -= 3; });
    // Played the other way round, these two would leave the lamp unlit.
    commands.Remove<TagLit>(lamp);
    commands.Add<TagLit>(lamp);
    commands.Destroy(gone);
    commands.Add(gone, Lamp{5});
    commands.Instantiate(gone, [](World&, Entity) { FAIL(); });
    // Set directly after the recording, to show that playback does not bring back an older copy of
    // the lamp.
    world.Get<Lamp>(lamp).wick = 9;
    EXPECT_EQ(world.Count(), 2u);

    commands.Playback(world);
    // The second playback finds nothing left to do; otherwise the fuel would drop to -2.
    commands.Playback(world);
    EXPECT_EQ(world.Get<Lamp>(lamp).fuel, 4);
    EXPECT_EQ(world.Get<Lamp>(lamp).wick, 9);
    EXPECT_TRUE(world.Has<TagLit>(lamp));
    EXPECT_EQ(world.Count(), 1u);
}

TEST_F(Entities, ACommandThatThrowsDoesNotTakeTheLaterOnesWithIt) {
    LogCheck log;
    log.ExpectError("Lamp");
    CommandBuffer commands;
    // An empty handle has no lamp, so this throws during playback. The error is logged, and the
    // destruction recorded after it still happens.
    commands.Record([](World& later) { later.Get<Lamp>({}); });
    commands.Destroy(MakeLamp(1));
    commands.Playback(world);
    EXPECT_EQ(world.Count(), 0u);
}

struct CountSteps : System {
    void Update(World&, float) override { ++steps; }
    int steps = 0;
};

struct DestroyLampsAndThrow : System {
    void Update(World& world, float) override {
        for (auto [entity, lamp] : world.Query<Lamp>()) EndFixedStepCommandBuffer::Get().Destroy(entity);
        // Switched off before the throw, so that it fails only once in each group. The destruction
        // recorded above must still take effect.
        enabled = false;
        throw std::runtime_error("no");
    }
};

TEST_F(Entities, TheFixedStepKeepsItsPaceAtAnyFrameRateAndPastAFailure) {
    // Has to exist before a group runs, as the faulty system reaches it through Get().
    EndFixedStepCommandBuffer endOfStep;
    for (const int framesPerSecond : {20, 60, 144}) {
        LogCheck log;
        log.ExpectError("Faulty: no");
        MakeLamp(1);
        FixedStepGroup group;
        group.Add<DestroyLampsAndThrow>("Faulty");
        const auto& counter = group.Add<CountSteps>("CountSteps");
        // The frames add up to one second. At 20 a second each covers three steps, and at 144 more
        // than half cover none, yet the total has to be 60.
        for (int frame = 0; frame < framesPerSecond; ++frame) group.Update(world, 1.0f / framesPerSecond);
        EXPECT_EQ(counter.steps, 60) << framesPerSecond;
        EXPECT_EQ(world.Count(), 0u);
    }
}

}  // namespace
}  // namespace hexward
