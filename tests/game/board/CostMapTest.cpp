#include "engine/scene/HexMap.h"
#include "game/board/MouseZoneController.h"
#include "game/board/Utils.h"
#include "game/model/Game.h"
#include "support/GameTest.h"
#include "support/LevelText.h"

#include <algorithm>
#include <map>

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

TEST_F(CostMapTest, ATowerIsRefusedExactlyWhereItWouldCutAPath) {
    int refused = 0;
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        const Board board = InstallRandomBoard();
        const CostMaps maps = Utils::MapCalculateCost();
        for (const Cell cell : board.free) {
            Board built = board;
            std::erase(built.free, cell);
            const bool possible = MouseZoneController::PathIsPossible(cell, maps);
            ASSERT_EQ(possible, built.IsConnected());
            refused += !possible && board.IsConnected();
        }
    }
    EXPECT_GT(refused, 50);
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
        const std::string level =
            fmt::format(R"({{"uuid": "test", "life": 1, "map": {{"origin": [0, {}], "rows": ["{}"]}}}})", originRow,
                        fmt::join(rows, R"(", ")"));
        if (error.empty()) {
            EXPECT_NO_THROW(LoadLevel(level));
            continue;
        }
        log.ExpectError(error);
        EXPECT_THROW(LoadLevel(level), PlaytestError);
    }
}

}  // namespace
}  // namespace hexward
