/*
 * Draws lists of commands off the shared fixture, captures the result and checks single pixels of
 * it. Render closes each picture: it draws what was listed, stores the capture and empties the
 * list, so a test can go on with a new one. Checks use game coordinates, with y upwards, which At
 * converts.
 */
#include "engine/graphics/DrawList.h"
#include "platform/Fonts.h"
#include "platform/Paths.h"
#include "platform/Renderer.h"
#include "support/LogCheck.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace hexward {
namespace {

constexpr Bitmap::Pixel kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// A 200 x 200 game screen, pixel for pixel, with a bar 50 wide on each side.
class RendererTest : public testing::Test {
protected:
    void Render() {
        renderer.Draw(list, {200, 200});
        picture = renderer.Capture();
        list.Clear();
    }
    // Adds the left bar and turns y over: the game's (0, 0) is (50, 199) in the picture, and x =
    // -1 reads the bar.
    Bitmap::Pixel At(int x, int y) const { return picture.At(50 + x, 199 - y); }

    // The halves differ, so a picture drawn upside down is noticed: SVG counts y downwards, which
    // puts red on top.
    static Sprite RedOverBlue(const std::string& name) {
        return Sprite::FromSvg(name, R"(<svg width="20" height="20"><rect width="20" height="20" fill="#00f"/>
                                        <rect width="20" height="10" fill="#f00"/></svg>)");
    }

    LogCheck log;
    Fonts fonts{FontsFolder()};
    // Declared after the fonts it is built with, as members are initialised in this order.
    Renderer renderer{300, 200, fonts};
    DrawList list;
    Bitmap picture;
};

TEST_F(RendererTest, DrawsUprightInsideTheBarsAndTheClips) {
    list.Image(RedOverBlue("flag"), {-100, 0, 200, 200}, {});
    list.PushClip({100, 0, 100, 50});
    // Clips intersect: together these two leave x from 150 to 200 and y from 20 to 50.
    list.PushClip({150, 20, 100, 100});
    list.Fill({0, 0, 200, 200}, {{1, 0, 0}});
    // Shares nothing with the clips before it, so the white fill that follows must not show
    // anywhere.
    list.PushClip({0, 0, 10, 10});
    list.Fill({0, 0, 200, 200}, {});
    Render();
    EXPECT_EQ(At(0, 199), kRed);
    EXPECT_EQ(At(0, 0), kBlue);
    EXPECT_EQ(At(150, 49), kRed);
    for (const Cell outside : {Cell{-1, 100}, Cell{149, 49}, Cell{150, 50}, Cell{150, 19}}) {
        EXPECT_EQ(At(outside.x, outside.y), kBlack) << outside.x << ", " << outside.y;
    }
    EXPECT_THROW(picture.SavePng(TempFolder().Path("missing/shot.png")), std::runtime_error);
}

TEST_F(RendererTest, APanelCoversTheGlowBeneathIt) {
    const Paint glowing{.color = {1, 0, 0}, .glow = true};
    list.Fill({90, 90, 20, 20}, glowing);
    Render();
    // Four units outside the red square, where only its glow can be.
    EXPECT_GT(At(114, 100)[0], 20);

    list.Fill({90, 90, 20, 20}, glowing);
    list.Fill({80, 80, 40, 40}, {{0, 0, 1}});
    Render();
    EXPECT_EQ(At(114, 100), kBlue);
    EXPECT_EQ(At(122, 100), kBlack);
}

TEST_F(RendererTest, LettersStandOnTheBaselineWhereTheMetricsPutThem) {
    list.Text("ÅH", {20, 50}, 100, FontWeight::Bold, {});
    Render();
    // The H begins where the Å ends. That letter takes two bytes in UTF-8, so a width counted by
    // bytes would misplace the H.
    const int start = 20 + static_cast<int>(100 * fonts.Width("Å", FontWeight::Bold));
    // Grows into the box around the bright pixels of the H. If nothing is drawn it stays inverted
    // and the checks fail.
    Cell low{200}, high{0};
    for (int y = 0; y < 200; ++y) {
        for (int x = start + 2; x < 200; ++x) {
            if (At(x, y)[0] < 128) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x + 1, y + 1});
        }
    }
    EXPECT_NEAR(low.y, 50, 1);
    EXPECT_NEAR(high.y, 50 + 100 * fonts.CapHeight(), 2);
    EXPECT_NEAR((low.x + high.x) / 2.0, start + 50 * fonts.Advance(U'H', FontWeight::Bold), 2);
}

TEST_F(RendererTest, PicturesStayRightWhileTheAtlasOverflowsAndIsRenewed) {
    const Sprite kept =
        Sprite::FromSvg("kept", R"(<svg width="8" height="8"><path d="M0 0H8V8H0z" fill="#00f"/></svg>)");
    for (int frame = 0; frame < 12; ++frame) {
        // Each name is new, 120 in all, while one small picture returns in each frame. The large
        // ones reach from y = -120 to 200, so their red half covers y from 40 up, and a lost small
        // picture would show as red.
        for (int i = 0; i < 10; ++i) list.Image(RedOverBlue(std::to_string(frame * 10 + i)), {0, -120, 320, 320}, {});
        list.Image(kept, {0, 150, 50, 50}, {});
        Render();
        ASSERT_EQ(At(100, 100), kRed) << frame;
        ASSERT_EQ(At(25, 190), kBlue) << frame;
    }
}

}  // namespace
}  // namespace hexward
