/*
 * Checks what happens when enemies die or are hit: the children that take over, the rewards, and
 * the order of the events. Damage is written first and takes effect in the next frame, so each
 * test sets the board up, runs some frames and then reads the recorded events. Enemies that must
 * stay in their cell get speed 0.
 */
#include "EnemyTest.h"
#include "game/model/Tags.h"

namespace hexward {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using enum EnemyType;

using EnemyDeathTest = EnemyTest;

TEST_F(EnemyDeathTest, SurplusDamageRunsDownTheChainOfChildren) {
    struct Case {
        EnemyType type;
        // Power counts the enemies down the chain, including a child that survives. With 12 damage
        // the pentagon takes 10 and the square 2 of its 3, so the square lives with 1 and the
        // power is 2. The reward counts a surviving child too: 13 and 14 damage both pay 321.
        int damage, reward, power;
        std::optional<EnemyType> child = {};
        int childHealth = 0;
    };
    // A square's 3.9 counts as 3, and a triangle pays 1 although its money is 0.
    const Case cases[] = {
        {HEXAGON, 10, 4, 1},
        {PENTAGON, 10, 320, 2, SQUARE, 3},
        {PENTAGON, 12, 320, 2, SQUARE, 1},
        {PENTAGON, 13, 321, 3, TRIANGLE, 1},
        {PENTAGON, 14, 321, 3},
        {SQUARE, 3, 21, 2, TRIANGLE, 1},
        {SQUARE, 2'000'000'000, 21, 2},
    };
    LoadBoard(kLane);
    const auto& effects = Listen(GameEffectsEvents::destroyEnemy);
    const auto& rewards = Listen(GameEvents::addMoney);
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} damage to a {}", c.damage, NameOf(c.type)));
        const Entity enemy = Spawn(c.type, {2, 0});
        // The child is a new entity but keeps this identifier.
        const unsigned id = State().enemies.at(0).id;
        Of<EnemyInfo>(enemy).speed = 0;
        Hurt(enemy, c.damage);
        Play().Step();

        const Vec3 place = HexMap::CellToWorld({2, 0});
        EXPECT_EQ(rewards.back(), c.reward);
        EXPECT_THAT(effects.back(), FieldsAre(c.type, place, c.power));
        ASSERT_EQ(Enemies().size(), c.child ? 1u : 0u);
        if (!c.child) continue;
        const EnemyState child = State().enemies[0];
        EXPECT_THAT(child, FieldsAre(testing::Ne(enemy), id, c.child, c.childHealth, 1, Vec2{place}));
        // Health and damage received have to add up to the full health in the child as well, or
        // the surplus would be lost or counted twice.
        EXPECT_EQ(Of<EnemyInfo>(child.entity).damageReceived, Of<EnemyInfo>(child.entity).maxHealth - c.childHealth);
        // The next case expects its own enemy to be the first on the board.
        World::Get().Destroy(child.entity);
    }
}

TEST_F(EnemyDeathTest, AnnouncesKillsThenRewardsThenArrivalsAndCountsEachEnemyOnce) {
    LoadBoard(kLane);
    std::vector<std::string> events;
    const auto note = [&](const auto& stream, const char* name) {
        stream.Subscribe(listening, [&events, name](const auto&) { events.emplace_back(name); });
    };
    note(GameEvents::destroyEnemy, "kill");
    note(GameEvents::addMoney, "money");
    note(GameEffectsEvents::destroyEnemy, "effect");
    note(GameEvents::enemyFinishMap, "arrival");

    const Cell portal{5, 0};
    // This one is unhurt and stands on the portal, so it arrives. The next stands there too but
    // has lost all its health, and must count as a kill and not also as an arrival.
    Of<EnemyInfo>(Spawn(HEXAGON, portal)).speed = 0;
    Of<EnemyInfo>(Spawn(HEXAGON, portal, 10)).speed = 0;
    Spawn(HEXAGON, {1, 0}, 10);
    Run("wait 0.5");

    // Both kills come before the first reward, and each reward is followed by its own effect.
    EXPECT_THAT(events, ElementsAre("kill", "kill", "money", "effect", "money", "effect", "arrival"));
    EXPECT_THAT(Enemies(), IsEmpty());
    EXPECT_EQ(State().life, 999);
}

TEST_F(EnemyDeathTest, AHitIsShownOnceAndOnlyOnAWoundedEnemy) {
    LoadBoard(kLane);
    const auto& hits = Listen(GameEffectsEvents::hitEnemy);
    // Tagged but unhurt, so it shows no hit. The third enemy is the opposite, hurt but without a
    // tag.
    World::Get().Add<TagDamage>(Spawn(HEXAGON, {0, 0}));
    const Entity wounded = Spawn(HEXAGON, {1, 0}, 4);
    World::Get().Add<TagDamage>(wounded);
    Spawn(HEXAGON, {2, 0}, 5);
    std::vector<bool> taggedWhenShown;
    GameEffectsEvents::hitEnemy.Subscribe(
        listening, [&](const auto&) { taggedWhenShown.push_back(World::Get().Has<TagDamage>(wounded)); });
    Run("wait 0.2");

    ASSERT_EQ(hits.size(), 1u);
    EXPECT_THAT(taggedWhenShown, ElementsAre(true)) << "the tag goes only once the hit is shown";
    EXPECT_EQ(hits[0].enemy.health, 6);
    EXPECT_EQ(hits[0].transform.position, HexMap::CellToWorld({1, 0}));
    // The tag of the unhurt enemy is taken away as well, although no hit was shown for it.
    EXPECT_TRUE(World::Get().Query<TagDamage>().IsEmpty());
}

}  // namespace
}  // namespace hexward
