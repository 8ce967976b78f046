#include "campaign/Campaign.h"
#include "engine/scene/HexMap.h"
#include "game/board/Grid.h"
#include "game/board/MouseZoneController.h"
#include "game/board/PathModes.h"
#include "game/board/Utils.h"
#include "game/hud/TowerInfoController.h"
#include "game/model/Game.h"
#include "support/GameTest.h"
#include "support/LevelText.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <set>

namespace hexward {
namespace {

using Cells = std::vector<Cell>;
using Steps = std::map<Cell, int, HexMap::ColumnsFirst>;

// Knows nothing of rows and offsets: two cells touch when their centres are one spacing apart.
Steps StepsFrom(const Cells& sources, const Cells& walkable) {
    Steps steps;
    Cells queue = sources;
    for (const Cell source : sources) steps[source] = 0;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Cell from = queue[i];
        for (const Cell to : walkable) {
            const float distance = glm::distance(HexMap::CellToWorld(from), HexMap::CellToWorld(to));
            if (distance < 0.5f && steps.emplace(to, steps[from] + 1).second) queue.push_back(to);
        }
    }
    return steps;
}

int StepsTo(Cell cell, const Steps& steps) {
    return steps.contains(cell) ? steps.at(cell) : -1;
}

// Knows nothing of the order in which cells are searched: it widens both sets until they hold still.
bool SomeWalkCannotEnd(FindPath mode, const Grid& grid) {
    std::set<std::pair<int, int>> reached;
    std::set<std::pair<int, int>> arrives;
    const auto key = [](const Node& node) { return std::pair(node.pos.x, node.pos.y); };
    for (const Node& start : grid.starts) reached.insert(key(start));
    for (bool grew = true; grew;) {
        grew = false;
        for (const Node& node : grid.nmap) {
            if (!reached.contains(key(node))) continue;
            const bool isEnd = node.endCost == 0;
            const NodeList steps = GetNextSteps(mode, node, grid).nodes;
            for (const Node& step : isEnd ? NodeList{} : steps) grew |= reached.insert(key(step)).second;
            const bool leadsOn =
                std::ranges::any_of(steps, [&](const Node& step) { return arrives.contains(key(step)); });
            if (isEnd || leadsOn) grew |= arrives.insert(key(node)).second;
        }
    }
    return reached.size() != arrives.size();
}

bool NoWalkGoesRoundForEver(const CostMaps& maps) {
    return std::ranges::all_of(maps, [](const CostMap& map) {
        const Grid grid(map);
        return std::ranges::none_of(kEnumValues<FindPath>,
                                    [&grid](FindPath mode) { return SomeWalkCannotEnd(mode, grid); });
    });
}

struct Board {
    Cells starts;
    Cells ends;
    // Walkable, and no portal.
    Cells free;

    // For an enemy bound for that end.
    Cells Walkable(Cell end) const {
        Cells cells = free;
        cells.insert(cells.end(), starts.begin(), starts.end());
        cells.push_back(end);
        return cells;
    }

    bool IsConnected() const {
        return std::ranges::all_of(ends, [this](Cell end) {
            const Steps steps = StepsFrom({end}, Walkable(end));
            return std::ranges::all_of(starts, [&steps](Cell start) { return steps.contains(start); });
        });
    }
};

class CostMapTest : public GameTest {
protected:
    CostMapTest() { LoadLevel(LevelText({"S.E"})); }

    static void Install(const Board& board) {
        Game::tileMap.game->Clear();
        for (const Cells& cells : {board.free, board.starts, board.ends}) {
            for (const Cell cell : cells) Utils::CreateTitle(*Game::tileMap.game, {cell, TileName::kEmpty});
        }
        Game::startTiles.clear();
        Game::endTiles.clear();
        for (const Cell cell : board.starts) Game::startTiles.push_back({.CellPosition = {cell, 0}});
        for (const Cell cell : board.ends) Game::endTiles.push_back({.CellPosition = {cell, 0}});
    }

    // Its lowest row is even. A third of the cells are holes or towers.
    Board InstallRandomBoard() {
        const auto below = [this](int limit) { return static_cast<int>(random.Index(limit)); };
        const Cell origin{below(11) - 8, 2 * below(6) - 8};
        const Cell size{4 + below(5), 4 + below(5)};
        Cells cells;
        for (int i = 0; i < size.x * size.y; ++i) cells.push_back(origin + Cell{i % size.x, i / size.x});
        const auto take = [&](int count) {
            Cells taken;
            for (; count > 0; --count) {
                taken.push_back(random.Pick(cells));
                std::erase(cells, taken.back());
            }
            return taken;
        };
        const Cells blocked = take(size.x * size.y / 3);
        const Board board{.starts = take(1 + below(3)), .ends = take(1 + below(3)), .free = cells};
        Install(board);
        for (const Cell cell : blocked) {
            if (cell.y == origin.y || below(2)) Utils::CreateTitle(*Game::tileMap.game, {cell, "tower"});
        }
        return board;
    }

    // Builds on `buildable` cells and sells at random, as far as the game's own checks let it, and holds each of their
    // verdicts against the searches of this test. The board that it is given must let every enemy arrive.
    struct Sequence {
        int builds = 0;
        int refusedBuilds = 0;
        int sales = 0;
        int refusedSales = 0;
    };
    void BuildAndSellAtRandom(Board board, Cells buildable, Cells towers, int steps, Sequence& tally) {
        for (int step = 0; step < steps && !(buildable.empty() && towers.empty()); ++step) {
            const bool sells = buildable.empty() || (!towers.empty() && random.Index(2) == 0);
            const Cell cell = sells ? random.Pick(towers) : NearAStart(board, buildable);
            SCOPED_TRACE(fmt::format("{} ({}, {}), step {}", sells ? "sale at" : "build at", cell.x, cell.y, step));
            const bool allowed = sells ? TowerInfoController::CanBeSold(cell)
                                       : MouseZoneController::PathIsPossible(cell, Utils::MapCalculateCost());

            Board after = board;
            if (sells) {
                after.free.push_back(cell);
            } else {
                std::erase(after.free, cell);
            }
            Utils::CreateTitle(*Game::tileMap.game, {cell, sells ? TileName::kEmpty : "tower"});
            ASSERT_EQ(allowed, after.IsConnected() && NoWalkGoesRoundForEver(Utils::MapCalculateCost()));
            (sells ? tally.sales : tally.builds) += 1;
            (sells ? tally.refusedSales : tally.refusedBuilds) += !allowed;
            if (!allowed) {
                Utils::CreateTitle(*Game::tileMap.game, {cell, sells ? "tower" : TileName::kEmpty});
                continue;
            }
            board = after;
            std::erase(sells ? towers : buildable, cell);
            (sells ? buildable : towers).push_back(cell);
        }
    }

    // Any cell may come, but those beside a start portal, where pockets are, come most often: the nearest of a few.
    Cell NearAStart(const Board& board, const Cells& cells) {
        const auto distance = [&board](Cell cell) {
            float nearest = INFINITY;
            for (const Cell start : board.starts) {
                nearest = std::min(nearest, glm::distance(HexMap::CellToWorld(cell), HexMap::CellToWorld(start)));
            }
            return nearest;
        };
        Cell best = random.Pick(cells);
        for (int draw = 0; draw < 5; ++draw) {
            const Cell other = random.Pick(cells);
            if (distance(other) < distance(best)) best = other;
        }
        return best;
    }

    RandomStream random{7};
};

TEST_F(CostMapTest, AgreesWithAGeometricSearchOnRandomBoards) {
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const Board board = InstallRandomBoard();
        const CostMaps maps = Utils::MapCalculateCost();
        ASSERT_EQ(maps.size(), board.ends.size());
        for (std::size_t e = 0; e < maps.size(); ++e) {
            const Cells walkable = board.Walkable(board.ends[e]);
            const Steps toEnd = StepsFrom({board.ends[e]}, walkable);
            const Steps fromStart = StepsFrom(board.starts, walkable);
            for (const TileBasePosition& tile : maps[e]) {
                const Cell cell{tile.CellPosition};
                ASSERT_EQ(tile.endCost, StepsTo(cell, toEnd));
                ASSERT_EQ(tile.startCost, StepsTo(cell, fromStart));
                ASSERT_EQ(tile.empty, std::ranges::count(walkable, cell));
                const Point point = Utils::FindPoint(tile.CellPosition, maps[e]);
                ASSERT_EQ(&maps[e].At(point.x, point.y), &tile);
            }
        }
    }
}

TEST_F(CostMapTest, EveryEnemyArrivesOnTheBoardsThatTheCheckPasses) {
    int trapped = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        InstallRandomBoard();
        for (const CostMap& map : Utils::MapCalculateCost()) {
            const Grid grid(map);
            if (std::ranges::any_of(grid.starts, [](const Node& start) { return start.endCost < 0; })) continue;
            for (const FindPath mode : kEnumValues<FindPath>) {
                SCOPED_TRACE(NameOf(mode));
                const std::optional<Wandering> wandering = FindWandering(mode, grid);
                ASSERT_EQ(wandering.has_value(), SomeWalkCannotEnd(mode, grid));
                trapped += wandering.has_value();
                if (!wandering) continue;
                EXPECT_EQ(wandering->mode, mode);
                EXPECT_EQ(grid.GetNode(wandering->start).startCost, 0);
                EXPECT_NE(grid.GetNode(wandering->round).endCost, 0);
            }
        }
    }
    EXPECT_GT(trapped, 30);
}

TEST_F(CostMapTest, ATowerIsRefusedExactlyWhereItWouldCutAPathOrLetAnEnemyWalkForEver) {
    int refused = 0;
    int trapping = 0;
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        const Board board = InstallRandomBoard();
        const CostMaps maps = Utils::MapCalculateCost();
        for (const Cell cell : board.free) {
            Board built = board;
            std::erase(built.free, cell);
            const bool possible = MouseZoneController::PathIsPossible(cell, maps);
            // What the game works out once the tower stands there.
            Utils::CreateTitle(*Game::tileMap.game, {cell, "tower"});
            const CostMaps builtMaps = Utils::MapCalculateCost();
            Utils::CreateTitle(*Game::tileMap.game, {cell, TileName::kEmpty});
            for (std::size_t e = 0; e < maps.size(); ++e) {
                const CostMap walled = Utils::WithWall(maps[e], Utils::FindPoint(Vec3{cell, 0}, maps[e]));
                ASSERT_TRUE(std::ranges::equal(walled, builtMaps[e], [](const auto& a, const auto& b) {
                    return a.empty == b.empty && a.endCost == b.endCost && a.startCost == b.startCost;
                }));
            }
            const bool arrives = NoWalkGoesRoundForEver(builtMaps);
            ASSERT_EQ(possible, built.IsConnected() && arrives);
            refused += !possible && board.IsConnected();
            trapping += built.IsConnected() && !arrives;
        }
    }
    EXPECT_GT(refused, 50);
    EXPECT_GT(trapping, 20);
}

// A sale can open a pocket beside a start as surely as a build can close one off. Neither is ever let through, and so
// no build is refused for a round that was there before it.
TEST_F(CostMapTest, NoBuildOrSaleLetsAnEnemyWalkForEverAndEachIsRefusedOnlyWhereItWould) {
    Sequence tally;
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        const Board board = InstallRandomBoard();
        // A board that would be refused as a level.
        if (!board.IsConnected() || !NoWalkGoesRoundForEver(Utils::MapCalculateCost())) continue;
        Cells towers;
        for (const auto& [cell, tile] : Game::tileMap.game->PaintedCells()) {
            if (tile->name == "tower") towers.push_back(cell);
        }
        BuildAndSellAtRandom(board, board.free, towers, 30, tally);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(tally.refusedSales, 20);
    EXPECT_GT(tally.sales - tally.refusedSales, 100);
    EXPECT_GT(tally.refusedBuilds, 100);
}

TEST_F(CostMapTest, OnTheShippedLevelsNoBuildOrSaleLetsAnEnemyWalkForEver) {
    Sequence tally;
    for (const LevelPtr& level : AllLevels()) {
        SCOPED_TRACE(level->path);
        Run("level " + level->path);
        Board board;
        Cells buildable;
        for (const TileBasePosition& tile : Game::startTiles) board.starts.emplace_back(tile.CellPosition);
        for (const TileBasePosition& tile : Game::endTiles) board.ends.emplace_back(tile.CellPosition);
        for (const auto& [cell, tile] : Game::tileMap.game->PaintedCells()) {
            const auto isAt = [cell](const Cells& portals) { return std::ranges::count(portals, cell) > 0; };
            if (tile->name.find("walk") == std::string::npos || isAt(board.starts) || isAt(board.ends)) continue;
            board.free.push_back(cell);
            if (tile->name == TileName::kEmpty) buildable.push_back(cell);
        }
        BuildAndSellAtRandom(board, buildable, {}, 200, tally);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(tally.refusedSales, 5);
    EXPECT_GT(tally.sales - tally.refusedSales, 200);
}

// Most of these costs no flood gives, so that each path mode can be caught going round where another is not.
TEST_F(CostMapTest, EachPathModeIsJudgedByItsOwnSteps) {
    // The (start, end) costs of cells (0, 0) to (4, 0), in one row; (-1, -1) is a wall. The start portal is (2, 0), and
    // the end portal (4, 0).
    constexpr std::pair<int, int> kWall{-1, -1};
    const struct {
        std::vector<std::pair<int, int>> costs;
        std::set<FindPath> trapped;
    } cases[] = {
        {{kWall, kWall, {0, 2}, {1, 1}, {2, 0}}, {}},
        // (3, 0) holds that the way to the end is back through the start.
        {{kWall, kWall, {0, 2}, {1, 1}, {9, 0}}, {FindPath::SHORTEST, FindPath::RANDOM}},
        // (1, 0) ties with (3, 0) for the shortest way, but leads only to (0, 0), and back.
        {{{1, 1}, {1, 1}, {0, 2}, {1, 1}, {2, 0}}, {FindPath::RANDOM, FindPath::ROUNDED}},
        // As a flood has it: behind the start lies the widest detour, which only leads back to the start.
        {{{2, 4}, {1, 3}, {0, 2}, {1, 1}, {2, 0}}, {FindPath::ROUNDED}},
    };
    for (const auto& [costs, trapped] : cases) {
        CostMap map(5, 1);
        for (int x = 0; x < 5; ++x) {
            const auto [startCost, endCost] = costs[x];
            map.At(x, 0) = {
                .CellPosition = {x, 0, 0}, .empty = costs[x] != kWall, .endCost = endCost, .startCost = startCost};
        }
        const Grid grid(map);
        for (const FindPath mode : kEnumValues<FindPath>) {
            SCOPED_TRACE(fmt::format("{} for {}", fmt::join(costs, " "), NameOf(mode)));
            EXPECT_EQ(FindWandering(mode, grid).has_value(), trapped.contains(mode));
            EXPECT_EQ(SomeWalkCannotEnd(mode, grid), trapped.contains(mode));
        }
    }
}

TEST_F(CostMapTest, AnOddLowestRowIsLeftOutWithThePortalsOnIt) {
    Install({.starts = {{0, -1}, {0, 0}}, .ends = {{2, -1}, {2, 0}}, .free = {{1, -1}, {1, 0}}});
    const CostMaps maps = Utils::MapCalculateCost();

    ASSERT_EQ(maps[1].SizeY(), 1);
    EXPECT_EQ(maps[0].At(0, 0).endCost, -1);
    EXPECT_EQ(maps[1].At(0, 0).endCost, 2);
    EXPECT_TRUE(MouseZoneController::PathIsPossible({1, -1}, {maps[1]}));
    EXPECT_EQ(Utils::FindPoint(Point{2, 0}, maps[1]), (Point{2, 0}));
    for (const Vec3 outside : {Vec3{1, -1, 0}, Vec3{3, 0, 0}, Vec3{0.5f, 0, 0}, Vec3{NAN, 1e30f, 0}}) {
        EXPECT_EQ(Utils::FindPoint(outside, maps[1]), Point::kNull);
    }
}

// Portals that the cost maps leave out are on no path at all.
TEST_F(CostMapTest, ALevelLoadsOnlyWhenEveryStartHasAWayToEveryEndOnTheMaps) {
    const struct {
        std::vector<std::string> rows;
        int originRow;
        std::string error;
    } cases[] = {
        {{"S.......E"}, 0, ""},
        {{"S.......E"},
         1,
         "map.origin: the start portal at (0, 1) is on the lowest row that can be walked, which is odd"},
        {{"S...E", "....."}, -1, ""},
        {{"S.....", "....E."}, -1, "map.origin: the end portal at (4, -1) is on the lowest row"},
        {{"S....E", "######"}, 0, "map.rows: the start portal at (0, 1) is on the lowest row"},
        {{"S#..E"}, 0, "map.rows: the start portal at (0, 0) cannot reach every end portal"},
    };
    for (const auto& [rows, originRow, error] : cases) {
        SCOPED_TRACE(fmt::format("{} from row {}", fmt::join(rows, "/"), originRow));
        const std::string level = LevelText(
            {}, fmt::format(R"("map": {{"origin": [0, {}], "rows": ["{}"]}})", originRow, fmt::join(rows, R"(", ")")));
        if (error.empty()) {
            EXPECT_NO_THROW(LoadLevel(level));
            continue;
        }
        log.ExpectError(error);
        EXPECT_THROW(LoadLevel(level), PlaytestError);
    }
}

// Each map that must be refused stands beside a twin that differs in a cell or two and is fine.
TEST_F(CostMapTest, ALevelLoadsOnlyWhenNoEnemyCanWalkRoundForEver) {
    const auto roundedFrom = [](std::string_view start, std::string_view end, std::string_view by) {
        return fmt::format(
            "map.rows: the start portal at {} lets ROUNDED enemies bound for the end portal at {} walk round "
            "for ever by {} without reaching it",
            start, end, by);
    };
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        // A dead end beside the start is the widest way out of it, and leads only back.
        {{".S..E"}, roundedFrom("(1, 0)", "(4, 0)", "(0, 0)")},
        {{"#S..E"}, ""},
        // Special tiles are walked like any other.
        {{">S..E"}, roundedFrom("(1, 0)", "(4, 0)", "(0, 0)")},
        {{"+S..E"}, roundedFrom("(1, 0)", "(4, 0)", "(0, 0)")},
        // Those that cross another start portal leave it the long way round as well.
        {{"S.S.E"}, roundedFrom("(0, 0)", "(4, 0)", "(1, 0)")},
        {{"S.E.S"}, ""},
        // For the far end portal, the near one is a wall.
        {{"E.S..E"}, roundedFrom("(2, 0)", "(0, 0)", "(3, 0)")},
        // A pocket of three cells.
        {{"#..#", "ES.#"}, roundedFrom("(1, 0)", "(0, 0)", "(1, 1)")},
        {{"...#", "ES.#"}, ""},
        // Some draws bring them back to the start, but each time others take them on.
        {{"...#...", "...#...", ".S...E.", "...#...", "...#..."}, ""},
    };
    for (const auto& [rows, error] : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(rows, "/")));
        if (error.empty()) {
            EXPECT_NO_THROW(LoadLevel(LevelText(rows)));
            continue;
        }
        log.ExpectError(error);
        EXPECT_THROW(LoadLevel(LevelText(rows)), PlaytestError);
    }
}

}  // namespace
}  // namespace hexward
