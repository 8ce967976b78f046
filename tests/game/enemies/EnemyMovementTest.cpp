/*
 * Checks the paths that enemies choose and the way they walk them. Boards are drawn as rows of
 * text with y = 0 in the last row, and a route is written as the cells whose centres the enemy
 * heads for, without the cell it starts in. Routes runs the game until the board is empty, so a
 * test has to spawn its enemies, and make its changes to them, before it calls it.
 */
#include "EnemyTest.h"
#include "game/board/Utils.h"
#include "game/model/Game.h"
#include "game/model/Tags.h"
#include "game/services/MathTools.h"

#include <map>
#include <set>

namespace hexward {
namespace {

using enum EnemyType;

class EnemyMovementTest : public EnemyTest {
protected:
    // The cells walked to, as "x,y x,y ...".
    using Route = std::string;

    // Runs until all the enemies have arrived, and gives the different routes that they took.
    std::set<Route> Routes() {
        std::map<Entity, Route> routes;
        const auto allGone = [&] {
            // Called while the game runs, so a waypoint is seen many times and is noted just when
            // it differs from the last one. Finished paths are passed over because their point is
            // the cell the enemy already stands on.
            for (auto [enemy, path] : World::Get().Query<PathFollow>()) {
                const Cell cell = HexMap::WorldToCell(path.point);
                const std::string step = fmt::format("{},{} ", cell.x, cell.y);
                if (!path.end && !routes[enemy].ends_with(step)) routes[enemy] += step;
            }
            return Enemies().empty();
        };
        // An enemy that finds no way would keep the game running, so the wait is limited and fails
        // the test.
        EXPECT_TRUE(Play().RunUntil(allGone, 20));
        std::set<Route> different;
        for (const auto& [enemy, route] : routes) different.insert(route.substr(0, route.size() - 1));
        return different;
    }

    std::set<Route> RoutesOfMany(EnemyType type) {
        // With 60 enemies, each route that is chosen by chance is all but certain to turn up.
        Play().Spawn(type, 60);
        return Routes();
    }

    static void Block(std::initializer_list<Cell> cells) {
        for (const Cell cell : cells) Game::tileMap.game->SetTile(cell, Tile::Load("TileMap/Tiles/tower"));
        // Setting tiles does not redirect anybody. The costs have to be worked out again and
        // published.
        GameEvents::tileMap.Publish(Utils::MapCalculateCost());
    }
};

TEST_F(EnemyMovementTest, EachPathModeTakesItsOwnRoutes) {
    LoadBoard({"..E.", "....", "..S."});
    using Set = std::set<Route>;
    EXPECT_EQ(RoutesOfMany(TRIANGLE), Set{"2,1 2,2"});
    EXPECT_EQ(RoutesOfMany(SQUARE), (Set{"2,1 2,2", "1,1 2,2"}));
    // From 2,0 to 2,2 the triangles share one path of two steps, the squares spread over both
    // paths of that length, and the pentagons take a detour of three steps on either side.
    EXPECT_EQ(RoutesOfMany(PENTAGON), (Set{"3,0 2,1 2,2", "1,0 1,1 2,2"}));
}

TEST_F(EnemyMovementTest, WalksAtItsSpeedAndRestsAFrameOnEachCentre) {
    for (const int fps : {20, 60, 144}) {
        SCOPED_TRACE(fps);
        // The game is ended first, so that the board is loaded in a game with the new frame rate.
        Quit();
        options.fps = fps;
        LoadBoard(kLane);
        const auto& arrivals = Listen(GameEvents::enemyFinishMap);
        Of<EnemyInfo>(Spawn(TRIANGLE)).speed = 0.7f;
        int frames = 0;
        for (; arrivals.empty() && frames < 1000; ++frames) Play().Step();
        // Five steps of 0.45, each rounded up to whole frames, and one frame of rest on each of
        // the four centres between them. At 60 frames a second a step takes 38.6, so 39 frames,
        // and the walk 5 * 39 + 4 = 199.
        EXPECT_EQ(frames, 5 * static_cast<int>(std::ceil(0.45 / 0.7 * fps)) + 4);
    }
}

TEST_F(EnemyMovementTest, GoesRoundAnEndPortalThatIsNotItsOwn) {
    LoadBoard({"....", "S.EE"});
    // Portal 1 is the one at 3,0. The straight way would lead through portal 0 at 2,0, so the
    // route has to use the upper row.
    Of<EnemyInfo>(Spawn(TRIANGLE)).endPortalIndex = 1;
    EXPECT_EQ(Routes(), std::set<Route>{"0,1 1,1 2,1 3,0"});
}

TEST_F(EnemyMovementTest, FinishesItsStepAndThenFollowsTheNewMap) {
    LoadBoard({"....", "S..E"});
    Spawn(TRIANGLE);
    // By now the enemy is on its way to 1,0. The block includes that cell, yet it stays the first
    // step of the route, and the new map counts from there.
    Run("wait 0.2");
    Block({{1, 0}, {2, 0}});
    EXPECT_EQ(Routes(), std::set<Route>{"1,0 1,1 2,1 3,0"});
}

TEST_F(EnemyMovementTest, WalledInOrOffTheMapItHeadsForTheNearestCellWithAWayOut) {
    LoadBoard({"S..E", "####", "#.##", "####", "#.##"});
    Spawn(PENTAGON, {1, 0});
    // The free cell 1,2 is nearer but walled in itself, so the enemy goes straight to 1,4, from
    // which a portal can be reached.
    EXPECT_THAT(Routes(), testing::ElementsAre(testing::StartsWith("1,4 ")));
    Spawn(SQUARE, {2, 8});
    EXPECT_EQ(Routes(), std::set<Route>{"2,4 3,4"});
}

TEST_F(EnemyMovementTest, AHeldEnemyStaysPutEvenOnASpeedTile) {
    LoadBoard({"S.>..E"});
    const Entity enemy = Spawn(TRIANGLE, {2, 0});
    World::Get().Add<TagEnemyStopWalk>(enemy);
    Run("wait 1");
    // Exactly equal, since not even a small drift is allowed while the tag is on.
    EXPECT_EQ(PositionOf(enemy), HexMap::CellToWorld({2, 0}));
    World::Get().Remove<TagEnemyStopWalk>(enemy);
    EXPECT_EQ(Routes(), std::set<Route>{"3,0 4,0 5,0"});
}

TEST_F(EnemyMovementTest, OnlyTrianglesFaceWhereTheyWalk) {
    LoadBoard(kLane);
    const Entity triangle = Spawn(TRIANGLE);
    const Entity hexagon = Spawn(HEXAGON);
    const auto ahead = [](Entity enemy) {
        const Quat rotation = World::Get().Get<LocalTransform>(enemy).rotation;
        // Turns the rotation into the point one unit ahead, which can be compared with a direction
        // without caring about full turns.
        return MathTools::GetRelativeVector(Vec3{0}, MathTools::GetAngleFromQuaternion(rotation), 1);
    };
    // All are of length 1, and the last three include straight up and down, where x gives no hint
    // of the side.
    for (const Vec3 way : {Vec3{1, 0, 0}, {-0.6, 0.8, 0}, {0, 1, 0}, {0, -1, 0}, {-0.6, -0.8, 0}}) {
        for (const Entity enemy : {triangle, hexagon}) {
            PositionOf(enemy) = Vec3{0};
            World::Get().Add(enemy, PathFollow{way * 0.1f});
        }
        // Up to the frame in which it stands on the waypoint, where it must keep its rotation.
        Play().RunUntil([&] { return World::Get().Get<PathFollow>(triangle).end; }, 1);
        EXPECT_LT(glm::distance(ahead(triangle), way), 0.001f);
        EXPECT_LT(glm::distance(ahead(hexagon), Vec3{0, 1, 0}), 0.001f);
    }
}

}  // namespace
}  // namespace hexward
