#include <gtest/gtest.h>

#include "engine/anim/PathMover.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "puzzle/CarCounter.h"
#include "puzzle/GameOverManager.h"
#include "puzzle/LotGeometry.h"
#include "puzzle/UIManager.h"
#include "tests/puzzle/HandLots.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using puzzle_testing::HandLotFixture;

constexpr Vector2 kStart{360, 500};

class SwipeTest : public HandLotFixture {
protected:
    void SetUp() override {
        HandLotFixture::SetUp();
        Fresh();
    }
    void Fresh() {
        Open();
        HandsOnly();
    }
    // Velocity along the car's own heading: positive when it drives forward.
    float Ahead(int number) {
        auto& car = Car(number);
        return engine::Vector3::Dot(car.Car->velocity(), car.transform().forward());
    }
};

// From the start point to where the finger is; which way car 1 (north-south)
// then drives, 0 for not at all.
TEST_F(SwipeTest, TheThresholdAndTheOrderOfTheTests) {
    struct Case {
        const char* name;
        Vector2 move;
        int drives;
    };
    const Case cases[] = {
        {"exactly 20 up", {0, 20}, 1},
        {"19 up is short", {0, 19}, 0},
        {"diagonal counts as up", {25, 25}, 1},
        {"down", {0, -20}, -1},
        {"diagonal counts as down", {-30, -20}, -1},
        {"right is across its axis", {20, 0}, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        Select(1);
        Touch(kStart, TouchPhase::Began);
        Touch(kStart + c.move, TouchPhase::Moved);
        Step();
        const float ahead = Ahead(1);
        EXPECT_EQ((ahead > 0) - (ahead < 0), c.drives) << c.name;
        const bool recognized = c.drives != 0 || c.move.x >= 20;
        EXPECT_EQ(Swipes().FingerDown, !recognized) << c.name;
        Touch(kStart + c.move, TouchPhase::Ended);
    }
}

TEST_F(SwipeTest, AcrossTheAxisMovesNothingButTakesAFrameOff) {
    Select(1);
    Touch(kStart, TouchPhase::Began);
    // Queued directly and followed by a single Step, so the one frame with PlayerCanSwap off can
    // be seen before the next step turns it on again.
    engine::Input::Get().QueueTouch(0, kStart + Vector2{30, 0}, TouchPhase::Moved);
    Step();
    EXPECT_FALSE(Swipes().PlayerCanSwap);
    EXPECT_FALSE(Swipes().FingerDown);
    Step();
    EXPECT_TRUE(Swipes().PlayerCanSwap);
    EXPECT_FLOAT_EQ(Car(1).Car->velocity().Length(), 0);
}

TEST_F(SwipeTest, WithNoCarSelectedTheGestureEndsAndNothingMoves) {
    Touch(kStart, TouchPhase::Began);
    Touch(kStart + Vector2{0, 40}, TouchPhase::Moved);
    EXPECT_FALSE(Swipes().FingerDown);
    // With no car to push, the detector does not take its frame off, unlike a swipe across a
    // selected car's axis.
    EXPECT_TRUE(Swipes().PlayerCanSwap);
    EXPECT_TRUE(Car(1).Car->isKinematic());
}

TEST_F(SwipeTest, AShortTouchLeavesTheDetectorMeasuringFromItsStart) {
    Touch(kStart, TouchPhase::Began);
    Touch(kStart + Vector2{0, 10}, TouchPhase::Moved);
    Touch(kStart + Vector2{0, 10}, TouchPhase::Ended);
    Step(2);
    // Lifting the finger after 10 units does not end the gesture, and its start point is kept. The
    // next touch lands 25 above that point, so it counts as an up swipe the moment it begins;
    // measured from its own start it would have moved 0.
    EXPECT_TRUE(Swipes().FingerDown);
    Select(1);
    Touch(kStart + Vector2{0, 25}, TouchPhase::Began);
    EXPECT_FALSE(Swipes().FingerDown);
    Step();
    EXPECT_GT(Ahead(1), 0);
}

// Car 4 is parked facing south: an up swipe drives it backward, north.
TEST_F(SwipeTest, AFlippedCarBacksUpOnAnUpSwipe) {
    Select(4);
    Touch(kStart, TouchPhase::Began);
    Touch(kStart + Vector2{0, 30}, TouchPhase::Moved);
    Step();
    // The two signs differ because Ahead measures along the car's heading, which is south, while z
    // is the world axis and grows to the north.
    EXPECT_LT(Ahead(4), 0);
    EXPECT_GT(Car(4).Car->velocity().z, 0);
    EXPECT_EQ(Car(4).mov_pos.z, 1);
}

// An open lot's hint before the first swipe tells how to swipe.
TEST_F(SwipeTest, AnOpenLotHintsHowToSwipe) {
    EXPECT_EQ(Find("MainMenuDialogue/Hint").GetComponent<engine::Text>()->text, puzzle::UIManager::kStartHint);
}

// Car 1 drives north into car 2: it stops just clear of it, both stand
// firm, with the bump's stars and sound.
TEST_F(SwipeTest, APushedCarStopsAtTheCarItBumps) {
    Select(1);
    Car(1).moveRight();
    StepSeconds(2);
    auto& pushed = Car(1);
    auto& parked = Car(2);
    EXPECT_TRUE(pushed.Car->isKinematic());
    EXPECT_TRUE(parked.Car->isKinematic());
    EXPECT_FLOAT_EQ(pushed.Car->mass(), puzzle::PlayerMove::kStoppedMass);
    EXPECT_FALSE(pushed.cor);
    EXPECT_EQ(pushed.emoji->playCount(), 1);
    EXPECT_EQ(Plays("hit_horn"), 1);
    const float gap = parked.transform().position().z - pushed.transform().position().z;
    EXPECT_NEAR(gap, puzzle::LotGeometry::CarLength("car") + puzzle::PlayerMove::kBumpClearance, 0.1f);
    EXPECT_FALSE(pushed.onRoad);
}

// A second swipe north on car 1, some frames after the first (the last
// when it already stands at car 2): it stops at car 2 with no push left
// running, and a swipe south then takes it out by the south road.
TEST_F(SwipeTest, ASecondSwipeOnAMovingCarNeverLeavesItStuck) {
    for (const int frames : {0, 1, 5, 10, 15, 90}) {
        SCOPED_TRACE(std::to_string(frames) + " frames apart");
        Fresh();
        Select(1);
        Car(1).moveRight();
        Step(frames);
        Select(1);
        Car(1).moveRight();
        StepSeconds(2);
        EXPECT_TRUE(Car(1).Car->isKinematic());
        const float gap = Car(2).transform().position().z - Car(1).transform().position().z;
        EXPECT_NEAR(gap, puzzle::LotGeometry::CarLength("car") + puzzle::PlayerMove::kBumpClearance, 0.1f);
        Select(1);
        Car(1).moveLeft();
        engine::Ref<puzzle::PlayerMove> car = &Car(1);
        for (int i = 0; i < 180 && !car->onRoad; ++i) Step();
        EXPECT_TRUE(car->onRoad);
    }
}

// Car 4 leaves south: it joins the road, follows it to the exit and is
// counted once.
TEST_F(SwipeTest, ACarLeavesByTheRoadAndIsCountedOnce) {
    Select(4);
    Car(4).moveLeft();
    // Held as a Ref because the car is destroyed at the exit; the check after the long step relies
    // on the reference turning empty.
    engine::Ref<puzzle::PlayerMove> car = &Car(4);
    for (int i = 0; i < 120 && !car->onRoad; ++i) Step();
    ASSERT_TRUE(car->onRoad);
    EXPECT_TRUE(car->Car->isKinematic());
    EXPECT_TRUE(car->OnRoadDetection->activeSelf());
    EXPECT_EQ(Plays("road_beep"), 1);
    EXPECT_EQ(car->emojiCool->playCount(), 1);
    StepSeconds(8);
    EXPECT_FALSE(car);
    EXPECT_EQ(Level().Car_Crossed, 1);
    EXPECT_TRUE(Swipes().PlayerCanSwap);
}

TEST_F(SwipeTest, TheExitCountsACarReportedTwiceInAFrameOnce) {
    auto& exit = *Find("CarCounter").GetComponent<puzzle::CarCounter>();
    auto& collider = *Car(3).gameObject().GetComponent<engine::Collider>();
    // Both reports arrive with no step between them, so the exit cannot rely on the car having
    // been removed before the second one.
    exit.OnTriggerEnter(collider);
    exit.OnTriggerEnter(collider);
    EXPECT_EQ(Level().Car_Crossed, 1);
}

// The lot is cleared when the last of its cars leaves, not before: the
// confetti at once, the level complete a second of real time later.
TEST_F(SwipeTest, TheLotCompletesWhenTheLastCarLeaves) {
    for (int i = 0; i < 3; ++i) Level().add(1);
    EXPECT_FALSE(engine::Log::Get().Contains("Level Complete"));
    Level().add(1);
    EXPECT_TRUE(engine::Log::Get().Contains("Level Complete"));
    EXPECT_TRUE(Active("Confetti"));
    StepSeconds(0.9);
    EXPECT_TRUE(Game().IsMainMenuState());
    StepSeconds(0.2);
    EXPECT_TRUE(Game().IsLevelCompleteState());
    EXPECT_TRUE(Active("LevelCompleteDialogue"));
    Level().add(1);
    EXPECT_EQ(Level().Car_Crossed, 5);
}

class HurdleTest : public HandLotFixture {
protected:
    void SetUp() override {
        HandLotFixture::SetUp();
        // The lots are changed after the base set-up and before Open, because the scene takes its
        // carts from the lot it is opened with.
        for (auto& lot : lots) lot.hurdles = {{puzzle::LotEdge::South, 0, 4, 2}};
        Open();
    }
};

// The cart is held in front of car 4, which drives into it.
TEST_F(HurdleTest, TouchingTheCartEndsTheLevel) {
    auto& cart = Find("Hurdle 1");
    auto& path = *cart.GetComponent<engine::PathMover>();
    path.Stop();
    const puzzle::LotGeometry g(lots[0]);
    cart.transform().SetPosition({g.columnX(4), 0, -g.halfDepth() - puzzle::LotGeometry::kNearLane / 2});
    Step();
    Select(4);
    Car(4).moveLeft();
    StepSeconds(3);
    EXPECT_TRUE(Game().IsGameOverState());
    EXPECT_TRUE(Car(4).Car->isKinematic());
    EXPECT_FALSE(Car(4).onRoad);
    EXPECT_EQ(prefs.GetInt("LevelAttemptRate"), 2);
    EXPECT_TRUE(Active("GameOverDialogue"));
}

class WallTest : public HandLotFixture {
protected:
    void SetUp() override {
        HandLotFixture::SetUp();
        for (auto& lot : lots) lot.walls = {{puzzle::LotEdge::South, 3, 4}};
        Open();
    }
};

// Car 4 backs into the wall south of column 4: it bumps, with the bump's
// stars, and stands firm in its cells; car 1 beside the wall leaves south
// by the open stretch.
TEST_F(WallTest, ACarBumpsIntoTheWallAndLeavesOnlyByTheOpenStretch) {
    EXPECT_EQ(Find("MainMenuDialogue/Hint").GetComponent<engine::Text>()->text, puzzle::UIManager::kWalledHint);
    Select(4);
    Car(4).moveLeft();
    StepSeconds(2);
    auto& walled = Car(4);
    EXPECT_TRUE(walled.Car->isKinematic());
    EXPECT_FALSE(walled.onRoad);
    EXPECT_EQ(walled.emoji->playCount(), 1);
    const puzzle::LotGeometry g(lots[0]);
    const auto cell = g.CarCentre(lots[0].cars[3]);
    EXPECT_NEAR(walled.transform().position().z, cell.z, puzzle::LotGeometry::kCell / 4);
    EXPECT_NEAR(walled.transform().position().x, cell.x, puzzle::LotGeometry::kEndGap);
    Select(1);
    Car(1).moveLeft();
    StepSeconds(2);
    EXPECT_TRUE(Car(1).onRoad);
    EXPECT_FALSE(Game().IsGameOverState());
}

}  // namespace
