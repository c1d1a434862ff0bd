/*
 * Queues touch, mouse and key events, runs whole frames and checks what Input reports in each of
 * them. A queued event shows only after the next frame. When one frame's events would hide a press
 * or release, the later ones wait for the following frame, so each edge can be seen. Axes are
 * worked out from the held keys unless an override is set, and an override counts at once, without
 * a frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/Input.h"

namespace {

using engine::Input;
using engine::Key;
using engine::TouchPhase;
using engine::Vector2;

constexpr double kFrame = 1.0 / 60;

class InputTest : public ::testing::Test {
protected:
    Input& input() { return Input::Get(); }
    void Frame() { engine::FrameLoop::Get().Step(kFrame); }

    // GoogleTest makes a new fixture for each test, so each one runs with its own Engine.
    engine::Engine engine;
};

TEST_F(InputTest, TouchGoesThroughItsPhasesAndIsGoneAfterEnding) {
    input().QueueTouch(3, {10, 10}, TouchPhase::Began);
    Frame();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).fingerId, 3);
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
    // With no new event, a finger that is still down turns from Began to Stationary.
    Frame();
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Stationary);
    input().QueueTouch(3, {15, 12}, TouchPhase::Moved);
    // Both moves fall in one frame and merge: the position is the last one, and the delta is
    // measured from the last frame, (18, 14) - (10, 10) = (8, 4).
    input().QueueTouch(3, {18, 14}, TouchPhase::Moved);
    Frame();
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input().GetTouch(0).position, (Vector2{18, 14}));
    EXPECT_EQ(input().GetTouch(0).deltaPosition, (Vector2{8, 4}));
    Frame();
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input().GetTouch(0).deltaPosition, (Vector2{0, 0}));
    input().QueueTouch(3, {18, 14}, TouchPhase::Ended);
    Frame();
    // An ended touch is still listed for one frame, so that its end can be seen, and is gone in
    // the next.
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputTest, TapWithinOneFrameIsSeenBeganThenEnded) {
    input().QueueTouch(0, {50, 60}, TouchPhase::Began);
    input().QueueTouch(0, {50, 60}, TouchPhase::Ended);
    // Both events are queued before the first frame, but one finger changes phase only once a
    // frame, so the end waits for the second.
    const std::vector<TouchPhase> expected{TouchPhase::Began, TouchPhase::Ended};
    for (const auto phase : expected) {
        Frame();
        ASSERT_EQ(input().touchCount(), 1);
        EXPECT_EQ(input().GetTouch(0).phase, phase);
    }
    Frame();
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputTest, FingersAreTrackedApart) {
    input().QueueTouch(0, {1, 1}, TouchPhase::Began);
    input().QueueTouch(1, {2, 2}, TouchPhase::Began);
    Frame();
    input().QueueTouch(1, {2, 2}, TouchPhase::Canceled);
    // Events of different fingers can share a frame. The cancel was queued first, yet finger 0
    // keeps index 0, since the list follows the order in which the touches began.
    input().QueueTouch(0, {5, 1}, TouchPhase::Moved);
    Frame();
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input().GetTouch(1).phase, TouchPhase::Canceled);
    Frame();
    // The cancelled touch is dropped after its one frame, like an ended one.
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).fingerId, 0);
}

TEST_F(InputTest, MouseIsFingerZero) {
    // Mouse button 0 and the mouse position are read from this finger's touch; button 1 is not
    // affected by it.
    input().QueueTouch(Input::kMouseFinger, {300, 200}, TouchPhase::Began);
    Frame();
    EXPECT_TRUE(input().GetMouseButtonDown(0));
    EXPECT_TRUE(input().GetMouseButton(0));
    EXPECT_FALSE(input().GetMouseButton(1));
    EXPECT_EQ(input().mousePosition(), (Vector2{300, 200}));
    Frame();
    EXPECT_FALSE(input().GetMouseButtonDown(0));
    // The release also carries a position, and the mouse moves there. In that frame
    // GetMouseButtonUp is already true and GetMouseButton already false.
    input().QueueTouch(Input::kMouseFinger, {310, 200}, TouchPhase::Ended);
    Frame();
    EXPECT_TRUE(input().GetMouseButtonUp(0));
    EXPECT_FALSE(input().GetMouseButton(0));
    EXPECT_EQ(input().mousePosition(), (Vector2{310, 200}));
}

TEST_F(InputTest, KeyEdgesLastExactlyOneFrame) {
    input().QueueKey(Key::Space, true);
    Frame();
    EXPECT_TRUE(input().GetKeyDown(Key::Space));
    EXPECT_TRUE(input().GetKey(Key::Space));
    Frame();
    EXPECT_FALSE(input().GetKeyDown(Key::Space));
    EXPECT_TRUE(input().GetKey(Key::Space));
    input().QueueKey(Key::Space, false);
    Frame();
    EXPECT_TRUE(input().GetKeyUp(Key::Space));
    EXPECT_FALSE(input().GetKey(Key::Space));
    Frame();
    EXPECT_FALSE(input().GetKeyUp(Key::Space));
}

TEST_F(InputTest, PressAndReleaseInOneFrameStillGivesBothEdges) {
    input().QueueKey(Key::E, true);
    input().QueueKey(Key::E, false);
    // The release of E cannot share a frame with its press, and Q is queued behind it, so Q waits
    // too. The first frame gives E down, the second E up and Q down, and in the third only Q is
    // held.
    input().QueueKey(Key::Q, true);
    Frame();
    EXPECT_TRUE(input().GetKeyDown(Key::E));
    EXPECT_FALSE(input().GetKey(Key::Q)) << "later events keep their order";
    Frame();
    EXPECT_TRUE(input().GetKeyUp(Key::E));
    EXPECT_TRUE(input().GetKeyDown(Key::Q));
    Frame();
    EXPECT_FALSE(input().GetKeyUp(Key::E));
    EXPECT_TRUE(input().GetKey(Key::Q));
}

struct AxisCase {
    // Pressed together before the axes are read.
    std::vector<Key> held;
    float horizontal;
    float vertical;
};

TEST_F(InputTest, AxesFollowArrowsAndLetters) {
    // Arrows and letters count alike, and opposite keys cancel out: A with Right gives -1 + 1 = 0.
    const std::vector<AxisCase> cases{
        {{}, 0, 0},
        {{Key::Left}, -1, 0},
        {{Key::D}, 1, 0},
        {{Key::Left, Key::Right}, 0, 0},
        {{Key::A, Key::Right}, 0, 0},
        {{Key::W}, 0, 1},
        {{Key::Down, Key::Right}, 1, -1},
        {{Key::Up, Key::S}, 0, 0},
    };
    for (const auto& c : cases) {
        for (const auto key : c.held) input().QueueKey(key, true);
        Frame();
        EXPECT_FLOAT_EQ(input().GetAxis("Horizontal"), c.horizontal);
        EXPECT_FLOAT_EQ(input().GetAxis("Vertical"), c.vertical);
        // Released, with a frame to take effect, so the next case starts with no key held.
        for (const auto key : c.held) input().QueueKey(key, false);
        Frame();
    }
}

TEST_F(InputTest, StickOverrideReplacesKeysUntilCleared) {
    input().QueueKey(Key::Right, true);
    Frame();
    input().SetAxisOverride("Horizontal", -0.4f);
    EXPECT_FLOAT_EQ(input().GetAxis("Horizontal"), -0.4f);
    // An override is clamped to the range of an axis, so 3 reads as 1.
    input().SetAxisOverride("Horizontal", 3);
    EXPECT_FLOAT_EQ(input().GetAxis("Horizontal"), 1);
    input().ClearAxisOverride("Horizontal");
    // Right has been held all along, so this 1 comes from the key again.
    EXPECT_FLOAT_EQ(input().GetAxis("Horizontal"), 1);
    // There is no axis of this name: the override is ignored and the axis reads 0.
    input().SetAxisOverride("Throttle", 1);
    EXPECT_FLOAT_EQ(input().GetAxis("Throttle"), 0);
}

// A name without a key gives nullopt and not some default: "enter" is no second name for "return",
// and "5" has no key although "4" has.
TEST(KeyNameTest, NamesMapToKeysInAnyCase) {
    const std::vector<std::pair<std::string, std::optional<Key>>> cases{
        {"up", Key::Up},   {"SPACE", Key::Space}, {"Return", Key::Return}, {"1", Key::Num1},   {"4", Key::Num4},
        {"f12", Key::F12}, {"tab", Key::Tab},     {"enter", std::nullopt}, {"", std::nullopt}, {"5", std::nullopt},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(Input::KeyFromName(name), key) << name;
}

}  // namespace
