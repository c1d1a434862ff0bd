/*
 * Plays the driving scene and checks what the bus and the road coins do over time: indicator and
 * brake lamps, fuel rate, coin pay and coin spin. A test sets the phone's memory and loads free
 * drive, then presses panel buttons or writes to the bus directly, steps frames, and reads lamps,
 * recorded sounds, prefs or rotations. The memory size has to be set before the scene loads, and
 * it is put back after each test because the device object is shared.
 */
#include <gtest/gtest.h>

#include <string>

#include "driving/BusBehaviours.h"
#include "driving/Bus_Controls.h"
#include "driving/CityTraffic.h"
#include "driving/CoinPicker.h"
#include "engine/core/Device.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicle/BusModel.h"
#include "tests/driving/DrivingFixture.h"

namespace {

using driving::Bus_Controls;
using engine::BusModel;

// The two sizes sit either side of the limit: lamps work at 3073 MB and stay dark at 3072 MB, so
// the limit itself still counts as small.
constexpr int kBigPhoneMb = 3073;
constexpr int kSmallPhoneMb = 3072;
// Enough for several brake checks and indicator flashes.
constexpr double kWatchSeconds = 1.2;

class BusBehavioursTest : public driving_testing::DrivingFixture {
protected:
    // The base class does not reset the memory size for this fixture, so without this line a small
    // phone would carry over into later tests.
    void TearDown() override {
        engine::Device::Get().OverrideSystemMemory(engine::Device::kFallbackMemoryMb);
        DrivingFixture::TearDown();
    }

    // Can be called repeatedly in one test, since each call loads the scene again. References to
    // the bus or its parts from before the call must not be kept.
    void FreeDriveOn(int memoryMb) {
        engine::Device::Get().OverrideSystemMemory(memoryMb);
        Play(-1);
        // The test works the pedals, not the player's keys.
        Bus().canControl = false;
    }
    Bus_Controls& Controls() { return *Bus().gameObject().GetComponent<Bus_Controls>(); }
    // Lit means found, active together with its parents, and with an emission other than clear. A
    // part that is not found reads as dark.
    bool Lit(const char* part) {
        const auto* lamp = Bus().gameObject().Find(part);
        return lamp && lamp->activeInHierarchy() &&
               lamp->GetComponent<engine::MeshRenderer>()->material.emission != engine::Color::clear();
    }
    // Whether the lamp was lit at some frame and dark at another while watched.
    struct Seen {
        bool lit = false;
        bool dark = false;
    };
    // Steps before each look, so every sample belongs to a new frame. The default 1.2 seconds
    // gives about 72 samples; a steady lamp sets one flag and a blinking lamp sets both.
    Seen Watch(const char* part, double seconds = kWatchSeconds) {
        Seen seen;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Step();
            (Lit(part) ? seen.lit : seen.dark) = true;
        }
        return seen;
    }
};

TEST_F(BusBehavioursTest, IndicatorButtonsFollowTheToggleTable) {
    struct Case {
        bool left, right;
        const char* button;
        bool leftAfter, rightAfter;
    };
    // All four starting states against all three buttons. A side button turns its side off if that
    // side alone was on, and otherwise leaves just that side on: from both on, LeftIndecator gives
    // left only. HazardLights turns both on, unless both were on already, when it turns both off.
    const Case cases[] = {
        {false, false, "LeftIndecator", true, false}, {false, false, "RightIndecator", false, true},
        {false, false, "HazardLights", true, true},   {true, false, "LeftIndecator", false, false},
        {true, false, "RightIndecator", false, true}, {true, false, "HazardLights", true, true},
        {false, true, "LeftIndecator", true, false},  {false, true, "RightIndecator", false, false},
        {false, true, "HazardLights", true, true},    {true, true, "LeftIndecator", true, false},
        {true, true, "RightIndecator", false, true},  {true, true, "HazardLights", false, false},
    };
    FreeDriveOn(kBigPhoneMb);
    for (const Case& c : cases) {
        // The state is written directly, so a row does not depend on the one before it.
        Controls().IsLeft = c.left;
        Controls().IsRight = c.right;
        // A press that did not land would leave the old state and look like a wrong table, so it
        // stops the test.
        ASSERT_TRUE(Press(std::string("GameplayPanel/") + c.button));
        EXPECT_EQ(Controls().IsLeft, c.leftAfter) << c.left << c.right << " " << c.button;
        EXPECT_EQ(Controls().IsRight, c.rightAfter) << c.left << c.right << " " << c.button;
    }
}

TEST_F(BusBehavioursTest, IndicatorLampsBlinkWithATickOnlyWhileOn) {
    FreeDriveOn(kBigPhoneMb);
    Press("GameplayPanel/LeftIndecator");
    const int ticksBefore = Plays("indicator_tick");
    const Seen left = Watch(BusModel::kLeftIndicatorName);
    EXPECT_TRUE(left.lit && left.dark) << "the left lamp blinks";
    EXPECT_FALSE(Watch(BusModel::kRightIndicatorName).lit);
    // The count covers both watches above, about 2.4 seconds in all.
    EXPECT_GE(Plays("indicator_tick") - ticksBefore, 2);
    // Only the left side is on here, so this press turns both on and the next one turns both off.
    Press("GameplayPanel/HazardLights");
    EXPECT_TRUE(Watch(BusModel::kRightIndicatorName).lit);
    Press("GameplayPanel/HazardLights");
    // Lets a flash that had already begun run out before the ticks are counted; otherwise its end
    // could be taken for blinking after the switch-off.
    StepSeconds(Bus_Controls::kBlinkSeconds * 1.5);
    const int ticksOff = Plays("indicator_tick");
    EXPECT_FALSE(Watch(BusModel::kLeftIndicatorName).lit);
    EXPECT_FALSE(Watch(BusModel::kRightIndicatorName).lit);
    EXPECT_EQ(Plays("indicator_tick"), ticksOff);
}

TEST_F(BusBehavioursTest, BrakeLampsFollowTheBrakeAboveOneHundredthOnBigPhonesOnly) {
    struct Case {
        int memoryMb;
        float brake;
        bool lit;
    };
    // The first two rows stand either side of the threshold, with 0.01 itself still dark. The
    // third uses full brake, so the memory size is what keeps the lamps off.
    for (const Case c :
         {Case{kBigPhoneMb, 0.01f, false}, Case{kBigPhoneMb, 0.02f, true}, Case{kSmallPhoneMb, 1, false}}) {
        FreeDriveOn(c.memoryMb);
        Bus().brakeInput = c.brake;
        const Seen brake = Watch(BusModel::kBrakeLampsName);
        EXPECT_EQ(brake.lit, c.lit) << c.memoryMb << " MB, brake " << c.brake;
        Bus().brakeInput = 0;
        if (c.lit) {
            // The lamps follow at the next brake check, not at once, so the release needs some
            // time to show.
            StepSeconds(0.5);
            EXPECT_FALSE(Lit(BusModel::kBrakeLampsName)) << "off again with the brake released";
        }
    }
    // A small phone's indicators stay dark, switched on or not.
    Press("GameplayPanel/HazardLights");
    // This relies on the small phone being the last row above, as its scene is still the one
    // running.
    EXPECT_FALSE(Watch(BusModel::kLeftIndicatorName).lit);
    EXPECT_FALSE(Watch(BusModel::kRightIndicatorName).lit);
}

// The rate follows the speed once a second above 10 km/h; slower leaves it.
TEST_F(BusBehavioursTest, FuelRateFollowsTheSpeedAboveTenKilometresAnHour) {
    constexpr float kUntouched = 0.5f;
    struct Case {
        float kmh;
        float rate;
    };
    // The expected rates are the speed times 0.004: 10.5 km/h gives 0.042 and 50 km/h gives 0.2.
    // At 8 km/h the starting value must survive.
    for (const Case c : {Case{8, kUntouched}, Case{10.5f, 0.042f}, Case{50, 0.2f}}) {
        FreeDriveOn(kBigPhoneMb);
        Bus().fuelConsumptionRate = kUntouched;
        const engine::Vector3 ahead = Bus().transform().forward();
        // One and a half check periods, so at least one check falls within the loop wherever the
        // period stood at the start.
        for (int frame = 0; frame < Bus_Controls::kFuelCheckSeconds * 60 * 1.5; ++frame) {
            // Set again on each frame so that physics cannot slow the bus before the check.
            // Dividing by 3.6 turns km/h into metres a second, so 50 becomes about 13.9.
            Bus().rigidbody().SetVelocity(ahead * (c.kmh / 3.6f));
            Step();
        }
        EXPECT_NEAR(Bus().fuelConsumptionRate, c.rate, 0.001f) << c.kmh << " km/h";
    }
}

TEST_F(BusBehavioursTest, RoadCoinsLieOnlyInFreeDriveAndPayAHundredEach) {
    Play(0);
    EXPECT_TRUE(Find("CoinGeneration").GetComponentsInChildren<driving::CoinPicker>().empty());
    // Stored before the scene loads, so the drive starts from a known sum.
    prefs.SetInt("cash", 250);
    FreeDriveOn(kBigPhoneMb);
    Step();
    const auto coins = Find("CoinGeneration").GetComponentsInChildren<driving::CoinPicker>();
    EXPECT_GE(coins.size(), 200u) << "a few hundred spots along the roads";
    EXPECT_EQ(prefs.GetInt("cash"), 250) << "no coin lies where the bus starts";
    for (int i = 0; i < 2; ++i) {
        // The bus is put down at rest on the coin, and the steps after it give the contact time to
        // be noticed.
        PlaceBusAt(coins[static_cast<std::size_t>(i)]->gameObject());
        Step(3);
    }
    // 250 + 2 * 100 = 450.
    EXPECT_EQ(prefs.GetInt("cash"), 450);
    EXPECT_EQ(Controller().currency_text->text, "450");
    // The first list was taken before any pick, so exactly two fewer shows that both coins went
    // and no neighbour was taken with them.
    EXPECT_EQ(Find("CoinGeneration").GetComponentsInChildren<driving::CoinPicker>().size(), coins.size() - 2);
}

// Every coin spins alike, half a turn a second of game time; a picked coin
// leaves the others spinning.
TEST_F(BusBehavioursTest, RoadCoinsSpinTogetherInGameTime) {
    FreeDriveOn(kBigPhoneMb);
    Step();
    const auto coins = Find("CoinGeneration").GetComponentsInChildren<driving::CoinPicker>();
    ASSERT_GE(coins.size(), 3u);
    const auto turn = [&](std::size_t i) { return coins[i]->gameObject().Find("Spin")->transform().rotation(); };
    // Coin 0 is the one picked; the checks below use coins 1 and 2, which remain.
    PlaceBusAt(coins[0]->gameObject());
    Step(3);
    const engine::Quaternion before = turn(1);
    StepSeconds(0.5);
    const float turned = engine::Quaternion::Angle(before, turn(1));
    // At half a turn a second, half a second gives 90 degrees, with 2 degrees allowed for frame
    // steps.
    EXPECT_NEAR(turned, driving::CityTraffic::kCoinSpin / 2, 2);
    EXPECT_EQ(turn(1), turn(2));
    // Frames go on while game time stands still, so a spin driven by frames or real time would
    // show here.
    engine::Time::Get().SetTimeScale(0);
    const engine::Quaternion stopped = turn(1);
    StepSeconds(0.5);
    EXPECT_EQ(turn(1), stopped);
    // The time scale belongs to a shared object, so it is put back for whatever runs next.
    engine::Time::Get().SetTimeScale(1);
}

}  // namespace
