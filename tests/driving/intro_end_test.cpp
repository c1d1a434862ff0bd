/*
 * Plays levels to the end of their intro and checks what is then switched on: cameras, gameplay
 * panel, traffic, the frame counter and the hint at the first stop. Memory size decides whether
 * traffic runs, so the tests override it on the engine's shared Device before they play a level,
 * and TearDown puts the fallback size back. Time is moved on by stepping frames, which lets a
 * check fall just before or just after a delay runs out.
 */
#include <gtest/gtest.h>

#include "driving/RouteFlyover.h"
#include "engine/core/Device.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/FollowCamera.h"
#include "tests/driving/DrivingFixture.h"
#include "utilities/Helper.h"
#include "utilities/LowEndChecker.h"

namespace {

class IntroEndTest : public driving_testing::DrivingFixture {
protected:
    // The override sits in a singleton that outlives the test, so a size left behind would decide
    // the traffic of whichever test runs next.
    void TearDown() override {
        engine::Device::Get().OverrideSystemMemory(engine::Device::kFallbackMemoryMb);
        DrivingFixture::TearDown();
    }
    engine::GameObject& Traffic() { return *Controller().traffic_spwaner; }
    float FarClip() { return Controller().follow_Camera->GetComponent<engine::Camera>()->farClipPlane; }
};

// However the intro ends, its closing object hands over; only a device with
// memory to spare gets the traffic, a moment later.
TEST_F(IntroEndTest, TheIntrosEndHandsOverAndStartsTrafficUnlessTheDeviceIsLowEnd) {
    // The 2 GB row is skipped too: how the intro ends and how much memory there is are separate
    // questions, and the first two rows already cover both endings.
    const struct {
        const char* name;
        int memoryMb;
        bool skipped;
        bool traffic;
    } cases[] = {{"skipped, 8 GB", 8192, true, true},
                 {"flown to the end, 8 GB", 8192, false, true},
                 {"skipped, 2 GB", 2048, true, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        engine::Device::Get().OverrideSystemMemory(test.memoryMb);
        Play(0);
        EXPECT_FALSE(Traffic().activeSelf());
        if (test.skipped) {
            Press("skipAnimation");
        } else {
            // A tenth of a second over the flyover's length, so the end has surely been passed.
            StepSeconds(driving::RouteFlyover::kDefaultSeconds + 0.1);
        }
        EXPECT_TRUE(Controller().introEnd->activeSelf());
        EXPECT_TRUE(Controller().follow_Camera->activeSelf());
        EXPECT_TRUE(Controller().GameplayPanel->activeSelf());
        EXPECT_FALSE(Controller().introCamera->activeSelf());
        // Half the delay, then a whole one: the checks fall at 0.5 and 1.5 times the delay, either
        // side of the moment the traffic is due.
        StepSeconds(utilities::Helper::kTrafficDelaySeconds / 2);
        EXPECT_FALSE(Traffic().activeSelf()) << "the traffic waits a moment";
        StepSeconds(utilities::Helper::kTrafficDelaySeconds);
        EXPECT_EQ(Traffic().activeSelf(), test.traffic);
        // The far clip plane follows the same memory rule as the traffic: 1000 where there is
        // traffic, the shorter low-end value where there is none.
        EXPECT_EQ(FarClip(), test.traffic ? 1000 : utilities::LowEndChecker::kLowEndFarClip);
    }
}

TEST_F(IntroEndTest, FreeDriveOnALowEndDeviceRunsWithoutTraffic) {
    // The two sides of the limit: 2999 MB counts as low-end, 3000 MB does not.
    for (const int memory : {2999, 3000}) {
        SCOPED_TRACE(memory);
        engine::Device::Get().OverrideSystemMemory(memory);
        Play(-1);
        Step();
        EXPECT_EQ(Traffic().activeSelf(), memory >= 3000);
        EXPECT_EQ(utilities::LowEndChecker::instance->islow_end, memory < 3000);
    }
}

TEST_F(IntroEndTest, TheChaseViewIsTheCitysOwnAndTheDevOverlayCountsFrames) {
    Play(0);
    SkipIntro();
    const auto* chase = Controller().follow_Camera->GetComponent<engine::FollowCamera>();
    EXPECT_LT(chase->distance, engine::FollowCamera::kDefaultDistance);
    engine::Input::Get().QueueKey(engine::Key::F3, true);
    Step();
    engine::Input::Get().QueueKey(engine::Key::F3, false);
    // The overlay is given over a second of frames before its text is read; the reading has two
    // decimals and must match to the last one.
    StepSeconds(1.1);
    EXPECT_EQ(Find("DevOverlay/FpsTxt").GetComponent<engine::Text>()->text, "60.00");
}

// Only the first level stops the clock, once, as the bus nears its first stop.
TEST_F(IntroEndTest, TheFirstLevelsFirstStopStopsTheClockForItsHintOnce) {
    Play(0);
    SkipIntro();
    auto& stop = Find("HintStop");
    // As the route does once this stop is the next one.
    stop.parent()->SetActive(true);
    PlaceBusAt(stop);
    Step(2);
    EXPECT_EQ(engine::Time::Get().timeScale(), 0);
    ASSERT_TRUE(ActiveSelf("RouteHint"));
    ASSERT_TRUE(Press("RouteHint/HintOk"));
    // Closing the hint has to start the clock again, or the level would stay frozen at time scale
    // 0.
    EXPECT_EQ(engine::Time::Get().timeScale(), 1);
    EXPECT_FALSE(ActiveSelf("RouteHint"));
    EXPECT_FALSE(stop.activeSelf());

    Play(1);
    EXPECT_FALSE(FindIfAny("HintStop")) << "later levels need no hint";
}

}  // namespace
