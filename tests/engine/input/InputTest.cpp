/*
 * Queues a whole tap before the first frame and checks that BeginFrame deals out the press and the
 * release in separate frames.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace hexward {
namespace {

TEST(Input, ATapQuickerThanAFrameIsAPressAndThenARelease) {
    using enum InputEvent::Kind;
    Input input;
    input.Push({PointerDown, {1, 1}, true});
    input.Push({PointerMove, {9, 9}, false});
    input.Push({PointerUp, {2, 2}, true});
    const Pointer& pointer = input.GetPointer();

    input.BeginFrame();
    EXPECT_TRUE(pointer.wentDown && pointer.held && !pointer.wentUp);
    // The move to (9, 9) shows in neither frame: press and release keep their own positions.
    EXPECT_EQ(pointer.position, Vec2(1, 1));
    input.BeginFrame();
    EXPECT_TRUE(pointer.wentUp && !pointer.held && !pointer.wentDown && pointer.isTouch);
    EXPECT_EQ(pointer.position, Vec2(2, 2));
    input.BeginFrame();
    EXPECT_FALSE(pointer.wentUp);
}

}  // namespace
}  // namespace hexward
