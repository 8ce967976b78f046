/*
 * Tests what the player sees of the board: how the camera frames and shakes it, the background's
 * hue, the rippling lattice and the frame counter. Tests load the small level of HudTest, publish
 * a game event or press the screen, run some frames and read the scene objects. Several hold a
 * reference to a live value beside a copy taken at rest, so the reference shows each later change.
 */
#include "engine/app/Application.h"
#include "engine/core/Clock.h"
#include "engine/graphics/Backdrop.h"
#include "engine/graphics/Colors.h"
#include "engine/graphics/LatticeMesh.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Camera.h"
#include "engine/scene/HexMap.h"
#include "game/hud/BoardBounds.h"
#include "game/hud/HudTest.h"
#include "game/hud/MeshDeformer.h"

namespace hexward {
namespace {

class BoardViewTest : public HudTest {
protected:
    void LoadWith(GameSetting setting) {
        // The setting is stored before Load, so that the level is built with it already on.
        Play();
        Preferences::Get().SetInt(NameOf(setting), 1);
        Load();
    }

    // Of the wall tiles, in screen pixels.
    static std::pair<Vec2, Vec2> WallCorners() {
        constexpr Vec3 kHalfTile{0.225f, 0.26f, 0};
        // Starting beyond any screen position lets the first tile replace both corners. Without
        // walls they would come back inverted.
        Vec2 low{1e6f}, high{-1e6f};
        for (const auto& [cell, tile] : Game::tileMap.walls->PaintedCells()) {
            low = glm::min(low, Camera::Current().WorldToScreen(HexMap::CellToWorld(cell) - kHalfTile));
            high = glm::max(high, Camera::Current().WorldToScreen(HexMap::CellToWorld(cell) + kHalfTile));
        }
        return {low, high};
    }

    static float FurthestMove(const std::vector<Vec3>& from, const std::vector<Vec3>& to) {
        float furthest = 0;
        // Compares by index, so both lists must hold the same vertices in the same order, and the
        // second must be no shorter.
        for (std::size_t i = 0; i < from.size(); ++i) {
            const float moved = glm::distance(from[i], to[i]);
            furthest = moved <= furthest ? furthest : moved;
        }
        return furthest;
    }
};

TEST_F(BoardViewTest, TheBoardFillsTheRoomBetweenHeaderAndBarOnEveryScreen) {
    for (const WindowSize size : {WindowSize{540, 960}, {540, 1200}, {768, 1024}, {1920, 1080}}) {
        SCOPED_TRACE(size.height);
        Quit();
        options.size = size;
        // A second load must not fit the camera to margins that the first has added to.
        Load();
        Load();

        const auto [low, high] = WallCorners();
        const Rect lives = Named("Lives").Get<UiRect>().ScreenRect();
        // Screen y grows upwards, so the bar's height is its top edge and lives.y is the lower
        // edge of the header text.
        const float barTop = Game::mainMenu->ScreenRect().height;
        EXPECT_GE(low.x, 0);
        EXPECT_LE(high.x, Screen::width);
        EXPECT_GT(low.y, barTop);
        EXPECT_LT(high.y, lives.y);
        EXPECT_LT(lives.y + lives.height, Screen::Get().Size().y);
        // At least one of the left, right and lower margins must be under 60 pixels. Otherwise a
        // camera zoomed far out would pass the checks above.
        EXPECT_LT(std::min({low.x, Screen::width - high.x, low.y - barTop}), 60);
    }
}

TEST_F(BoardViewTest, TheBoundsArePaddedOnlyByACentreThatLiesBeyondThem) {
    Load();
    const BoardBounds bounds = BoardBounds::Of(*Game::tileMap.game).value();
    // Cell (0, 0) has its centre at the origin, so 0.25 of padding gives -0.25 on both axes.
    EXPECT_EQ(bounds.min, Vec2{-0.25f});
    // The odd rows reach half a cell further right, which is within the padding of the even ones.
    EXPECT_EQ(bounds.max, Vec2{HexMap::CellToWorld({8, 12})} + 0.25f);
}

TEST_F(BoardViewTest, AShakeStaysWithinItsMagnitudeHoldsStillInAPauseAndEndsWhereItBegan) {
    Load();
    // A reference to the live position, while the next line copies it.
    const Vec3& position = Camera::Current().Object().position;
    const Vec3 rest = position;
    GameEffectsEvents::cameraShake.Publish({.durationSeconds = 0.5f, .magnitude = 0.1f});
    for (int frame = 0; frame < 20; ++frame) {
        Play().Step();
        EXPECT_NE(position, rest);
        // The limit holds for each axis, so a diagonal shift may be longer than 0.1.
        EXPECT_LE(std::max(std::abs(position.x - rest.x), std::abs(position.y - rest.y)), 0.1001f);
    }

    const Vec3 paused = position;
    Clock::Get().timeScale = 0;
    // Twenty frames use about 0.33 of the 0.5 s. The paused second must not count, and the 0.3 s
    // after it carry the shake past its end.
    Run("wait 1");
    EXPECT_EQ(position, paused);
    Clock::Get().timeScale = 1;
    Run("wait 0.3");
    EXPECT_EQ(position, rest);
}

TEST_F(BoardViewTest, TheHueMovesOnOnceTheWavesHaveAddedUpToMoreThanTenDegrees) {
    Load();
    const Material& material = Named("Background").Get<Backdrop>().material;
    const auto hue = [&] { return 360 * ToHsv(material.GetColor("_ColorTo0")).hue; };

    GameEvents::wave.Publish({.actualWave = 1, .allWaves = 13, .durationSeconds = 0});
    // The expected hues fit 228 plus a share of 130 degrees. Wave 1 of 13 adds 10, which is not
    // yet more than ten, so nothing moves; wave 2 brings the sum to 20 and the hue to 248.
    EXPECT_NEAR(hue(), 228, 0.5);
    GameEvents::wave.Publish({.actualWave = 2, .allWaves = 13, .durationSeconds = 0.9f});
    EXPECT_NEAR(hue(), 248, 0.5);

    GameEvents::wave.Publish({.actualWave = 10, .allWaves = 10, .durationSeconds = 2.7f});
    Run("wait 1");
    EXPECT_NEAR(material.GetFloat("_WaveProgress"), 0.5, 0.02);
    // Halfway through the transition the starting colour still has its old hue. It takes the new
    // one, 228 + 130, once the transition is over.
    EXPECT_NEAR(hue(), 248, 0.5);
    Run("wait 1.1");
    EXPECT_NEAR(hue(), 358, 0.5);
}

TEST_F(BoardViewTest, TheLatticeRipplesAndSettlesAtAnyFrameRate) {
    for (const int fps : {10, 60, 300}) {
        SCOPED_TRACE(fps);
        Quit();
        options.fps = fps;
        LoadWith(GameSetting::MESH_DEFORM);
        const std::vector<Vec3>& vertices = Named("Mesh").Get<LatticeMesh>().Vertices();
        const std::vector<Vec3> rest = vertices;

        GameEvents::meshDeform.Publish({2, 2, 29.9f});
        Run("wait 0.2");
        // A push lasts one frame, and the springs have taken part of it back by then.
        const float push = Named("Mesh").Get<MeshDeformer>().force / static_cast<float>(fps);
        EXPECT_GT(FurthestMove(rest, vertices), push / 20);
        // The springs must survive a frame of any length.
        for (int frame = 0; frame < 20; ++frame) Application::Get().Step(5);
        Run("wait 6");
        // An exact comparison: the vertices must come to a full stop at their places, not merely
        // close to them.
        EXPECT_EQ(vertices, rest);

        Play().hand.Press(ScreenPointOf({4, 6}));
        Run("wait 0.2");
        EXPECT_GT(FurthestMove(rest, vertices), 0.2f);
    }
}

TEST_F(BoardViewTest, TheFrameCounterShowsOnlyWhenItIsSet) {
    options.fps = 32;
    Load();
    EXPECT_FALSE(Shows("FPS: 32"));
    LoadWith(GameSetting::FPS);
    EXPECT_TRUE(Shows("FPS: 32"));
    // The average needs some seconds of frames before it appears.
    EXPECT_FALSE(Shows("avg:32"));
    Run("wait 5");
    EXPECT_TRUE(Shows("avg:32"));
}

}  // namespace
}  // namespace hexward
