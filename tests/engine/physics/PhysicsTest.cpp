/*
 * Runs the physics systems over random bodies and compares trigger contacts, trigger events and
 * casts with brute-force answers worked out from the same components. The fixture fills the world
 * in SetUp, and Step moves it on and refreshes the contacts. The reference reads the world after
 * Step, so the systems must answer for the positions that the bodies have by then.
 */
#include "engine/core/Random.h"
#include "engine/ecs/World.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/PhysicsSystems.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace hexward {
namespace {

using Contacts = std::map<Entity, ContactState>;

// Random bodies on three layers, checked against a reference that tests every pair.
struct Physics : testing::TestWithParam<int> {
    Vec3 Place() { return {random.Range(-4, 4), random.Range(-6, 6), 0}; }
    // The first number is a single layer bit, 1, 2 or 4. The second is a mask from 1 to 7, so it
    // is never empty and a filter can always meet some layer.
    CollisionFilter Filter() { return {1u << random.Index(3), 1 + static_cast<std::uint32_t>(random.Index(7))}; }

    void AddBody() {
        const Entity body = world.Create();
        // About one body in ten may be far larger than the rest, so that big and small ones meet
        // in the same run.
        const float radius = random.Index(10) == 0 ? random.Range(0, 2) : random.Range(0, 0.2f);
        world.Add(body, LocalTransform{Place(), random.Range(0.5f, 1)});
        world.Add(body, Collider{std::make_shared<SphereShape>(SphereShape{radius, Filter(), random.Index(2) == 0})});
        world.Add(body, Velocity{Place() * 3.0f});
        world.Add<TriggerContacts>(body);
    }

    void Step() {
        step.Update(world, FixedStepGroup::kStep);
        tracker.Update(world, FixedStepGroup::kStep);
    }

    std::vector<Entity> Bodies() { return world.Query<Collider>().Entities(); }
    const SphereShape& Shape(Entity body) { return *world.Get<Collider>(body).shape; }
    float Radius(Entity body) { return Shape(body).radius * world.Get<LocalTransform>(body).scale; }
    Vec3 Centre(Entity body) { return world.Get<LocalTransform>(body).position; }

    bool IsTriggerPair(Entity a, Entity b) {
        // Bodies that just touch count as a pair, since the comparison below includes equality.
        const float reach = Radius(a) + Radius(b);
        return a != b && (Shape(a).isTrigger || Shape(b).isTrigger) && Shape(a).filter.Meets(Shape(b).filter) &&
               PlanarDistanceSquared(Centre(a), Centre(b)) <= reach * reach;
    }

    // Works out a body's contacts from those of the step before. Whatever was not already leaving
    // is first put down as Exit, then raised to Stay if the pair still overlaps; a newly met body
    // gets Enter. A pair that overlaps for two steps and then parts reads Enter, Stay, Exit and is
    // then forgotten. A destroyed body is no longer among Bodies(), so it leaves its partners with
    // Exit too.
    Contacts NextContacts(Entity body, const Contacts& before) {
        Contacts next;
        for (const auto& [other, state] : before) {
            if (state != ContactState::Exit) next[other] = ContactState::Exit;
        }
        for (const Entity other : Bodies()) {
            if (IsTriggerPair(body, other))
                next[other] = next.contains(other) ? ContactState::Stay : ContactState::Enter;
        }
        return next;
    }

    void SetUp() override {
        for (int i = 0; i < GetParam(); ++i) AddBody();
    }

    // Seeded by the body count, so a failing run can be repeated exactly.
    RandomStream random{static_cast<std::uint64_t>(GetParam())};
    World world;
    CollisionWorld collisions;
    PhysicsStep step;
    TriggerContactTracker tracker;
};

TEST_P(Physics, ContactListsMatchEveryPairTestedAsBodiesMoveComeAndGo) {
    std::map<Entity, Contacts> expected;
    for (int i = 0; i < 8; ++i) {
        world.Destroy(random.Pick(Bodies()));
        AddBody();
        Step();
        for (const Entity body : Bodies()) {
            expected[body] = NextContacts(body, expected[body]);
            std::vector<Contacts::value_type> found;
            for (const auto& contact : world.Get<TriggerContacts>(body).list)
                found.emplace_back(contact.other, contact.state);
            // A std::map runs in key order, so the list must be sorted by entity as well as
            // complete.
            ASSERT_TRUE(std::ranges::equal(found, expected[body])) << "step " << i << ", body " << body.index;
        }
    }
}

TEST_P(Physics, TriggerEventsListEachPairOfTheLayerOnce) {
    Step();
    std::multiset<std::pair<Entity, Entity>> expected, found;
    for (const Entity a : Bodies()) {
        for (const Entity b : Bodies()) {
            const bool onLayer = Shape(a).filter.belongsTo == 2 || Shape(b).filter.belongsTo == 2;
            // Taking only a < b counts a pair once. The found events are put in the same order
            // below, and the multisets would show an event reported twice.
            if (a < b && onLayer && IsTriggerPair(a, b)) expected.emplace(a, b);
        }
    }
    std::vector<TriggerEvent> events;
    collisions.FindTriggerEvents(2, events);
    for (const auto& [a, b] : events) found.insert(std::minmax(a, b));
    EXPECT_EQ(found, expected);
}

TEST_P(Physics, CastsHitExactlyTheBodiesNearTheirPath) {
    Step();
    for (int i = 0; i < 200; ++i) {
        const Vec3 from = Place() * 1.5f;
        // The last direction has no planar length, so that cast tests a single spot. Its z of 1
        // keeps the division by dot(way, way) below from being by zero.
        const Vec3 way = std::array{Place(), Vec3{9, 0, 0}, Vec3{0, -9, 0}, Vec3{0, 0, 1}}[i % 4];
        const float radius = i % 3 == 0 ? random.Range(0, 1) : 0;
        const CollisionFilter filter = Filter();
        std::vector<Entity> hits, expected;
        if (radius == 0) collisions.CastRay(from, from + way, filter, hits);
        // The direction is not a unit vector: half the way times the distance 2 must cover the
        // same path as the ray does.
        if (radius != 0) collisions.CastSphere(from, radius, way / 2.0f, 2, filter, hits);

        for (const Entity body : Bodies()) {
            // Finds the point of the path nearest to the centre, held between its two ends: a body
            // 3 units along a way of 9 gives 27 / 81 = 1/3.
            const float along = std::clamp(glm::dot(Centre(body) - from, way) / glm::dot(way, way), 0.0f, 1.0f);
            const float gap = std::sqrt(PlanarDistanceSquared(from + way * along, Centre(body)));
            if (gap <= radius + Radius(body) && filter.Meets(Shape(body).filter)) expected.push_back(body);
        }
        // Hits must come in the order of Bodies(), not by distance.
        ASSERT_EQ(hits, expected) << "cast " << i;
    }
}

TEST_P(Physics, BodiesAndCastsAtAbsurdPlacesHarmNobody) {
    for (const float far : {NAN, INFINITY, 3e38f, -3e38f}) {
        AddBody();
        // The newest body is sent far away, while the first stays where it can be found. The cast
        // from its centre must still report it, and first.
        world.Get<LocalTransform>(Bodies().back()).position.x = far;
        Step();
        std::vector<Entity> hits;
        collisions.CastRay({far, far, 0}, {0, 0, 0}, {}, hits);
        collisions.CastSphere(Centre(Bodies().front()), 0.01f, {0, 0, 1}, 1, {}, hits);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front(), Bodies().front());
    }
}

INSTANTIATE_TEST_SUITE_P(BodyCount, Physics, testing::Values(1, 30, 300));

}  // namespace
}  // namespace hexward
