// The driven proof: every shipped level driven to its completion panel by
// the garage's shortest and longest bus, with the real physics and nothing
// but a player's inputs. The optimised build drives them all in every run
// (BUSLINE_DRIVE_ALL_LEVELS=1); the sanitizer build, where the full set takes
// minutes, drives the same fixed tenth every time (DrivenSample).
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/vehicle/BusTable.h"
#include "engine/vehicle/Vehicle.h"
#include "menu/MenuManager.h"
#include "parking/GamePlayScene.h"
#include "parking/GamePlay_Manager.h"
#include "parking/LevelDifficulty.h"
#include "parking/ParkingLevelGenerator.h"
#include "parking/ParkingLevelTable.h"
#include "services/AdsManager.h"
#include "shell/BuildList.h"
#include "tests/parking/LevelDriver.h"
#include "tests/support/DrivenSample.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneObjects.h"

namespace {

using testing_support::Autopilot;
using testing_support::DrivenSample;

// Time allowed: the route at a slow crawl, plus every wait on the way.
constexpr float kCrawlMetresPerSecond = 1.2f;
constexpr double kWaitSeconds = 60;
// Steering for a nearer point than the autopilot's default keeps the longest
// bus's swinging tail within the last levels' room.
constexpr float kLookahead = 3;

struct DrivenCase {
    bool longest;
    int level;
};

std::string Named(const DrivenCase& c) {
    return std::string(c.longest ? "Longest" : "Shortest") + "Level" + std::to_string(c.level + 1);
}
std::string CaseName(const ::testing::TestParamInfo<DrivenCase>& info) { return Named(info.param); }
// For gtest's listing of the cases, instead of the bytes.
void PrintTo(const DrivenCase& c, std::ostream* out) { *out << Named(c); }

// The parking scene with one shipped level and the garage's buses.
class DrivenLevelFixture : public testing_support::EngineFixture, protected testing_support::SceneObjects {
protected:
    void SetUp() override {
        std::string error;
        buses_ = engine::BusTable::Load(engine::BusTable::DefaultFile(), error);
        ASSERT_FALSE(buses_.empty()) << error;
        levels_ = parking::ParkingLevelTable::Load(parking::ParkingLevelTable::DefaultFile(), error);
        ASSERT_EQ(static_cast<int>(levels_.size()), parking::ParkingLevelGenerator::kLevelCount) << error;
        menu::MenuManager::ResetSession();
        auto& scenes = engine::SceneManager::Get();
        scenes.AddToBuildList(shell::kSplashScene, [](engine::Scene& s) { services::AdsManager::Place(s); });
        scenes.AddToBuildList(shell::kMenuScene, [](engine::Scene&) {});
        // Only the level under test is built: the scene's one level root.
        scenes.AddToBuildList(shell::kParkingScene,
                              [this](engine::Scene& s) { parking::GamePlayScene::BuildWith(s, {played_}, buses_); });
        scenes.LoadScene(0);
        Step();
        menu::MenuManager::isMenuLoaded = true;
    }
    void TearDown() override {
        Autopilot::Release(engine::Input::Get());
        menu::MenuManager::ResetSession();
    }

    int BusIndex(bool longest) const {
        const auto by = [](const engine::BusSpec& a, const engine::BusSpec& b) { return a.length < b.length; };
        const auto it = longest ? std::ranges::max_element(buses_, by) : std::ranges::min_element(buses_, by);
        return static_cast<int>(it - buses_.begin());
    }

    // The visible gear button, pressed as a player would: "GearUp" shifts into reverse.
    void Shift(int direction) { Press(direction < 0 ? "GearUp" : "GearDown"); }

    bool PlatformsMoving(const parking::ParkingLevel& level) const {
        const std::string root = "Level" + std::to_string(level.index + 1) + "/";
        return std::ranges::any_of(level.platforms, [&](const parking::LevelPlatform& p) {
            const auto* object = FindIfAny(root + p.name);
            const auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
            return animator && animator->isPlaying();
        });
    }

    // Drives `level` with the shortest or longest bus until a result panel
    // shows or the time allowed runs out; true when it completed.
    bool Drive(const parking::ParkingLevel& level, bool longest) {
        const int busIndex = BusIndex(longest);
        const engine::BusSpec& driven = buses_[static_cast<std::size_t>(busIndex)];
        played_ = level;
        engine::PrefsStore::Get().SetInt("currentPlayer", busIndex);
        menu::MenuManager::LevelNum = 0;
        engine::SceneManager::Get().LoadScene(shell::kParkingScene);
        Step(2);
        auto* bus = engine::Vehicle::ActivePlayer();
        EXPECT_TRUE(bus && bus->model().name == driven.name);
        if (!bus) return false;
        Autopilot::Options options;
        options.minLookahead = kLookahead;
        options.shiftGear = [this](int direction) { Shift(direction); };
        const parking::BusEnvelope body = parking::BusEnvelope::Of(driven, 0);
        parking_testing::LevelDriver driver(level, body, options, [&] { return PlatformsMoving(level); });
        const float length = parking::LevelDifficulty::Of(level, body).routeLength;
        const int frames = static_cast<int>((length / kCrawlMetresPerSecond + kWaitSeconds) / testing_support::kFrame);
        auto& manager = *parking::GamePlay_Manager::Instance;
        for (int frame = 0; frame < frames && !Active("CompletePanel") && !Active("FailPanel"); ++frame) {
            if (auto* live = engine::Vehicle::ActivePlayer(); live && !manager.isGameFinished)
                driver.Drive(*live, engine::Input::Get());
            Step();
        }
        const auto* live = engine::Vehicle::ActivePlayer();
        const engine::Vector3 at = live ? live->transform().position() : engine::Vector3{};
        outcome_ = driven.name + (Active("FailPanel") ? " crashed" : " stopped") + " on leg " +
                   std::to_string(driver.leg() + 1) + " of " + std::to_string(driver.legs()) + " near (" +
                   std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + ")";
        return Active("CompletePanel");
    }

    std::vector<engine::BusSpec> buses_;
    std::vector<parking::ParkingLevel> levels_;
    parking::ParkingLevel played_;
    std::string outcome_;
};

class ParkingLevelDrivenTest : public DrivenLevelFixture, public ::testing::WithParamInterface<DrivenCase> {
protected:
    void SetUp() override {
        if (!DrivenSample::Drives(GetParam().level, GetParam().longest))
            GTEST_SKIP() << "not in the sanitizer build's sample (BUSLINE_DRIVE_ALL_LEVELS=1 drives every level)";
        DrivenLevelFixture::SetUp();
    }
};

TEST_P(ParkingLevelDrivenTest, DrivesToTheCompletePanel) {
    const DrivenCase c = GetParam();
    EXPECT_TRUE(Drive(levels_[static_cast<std::size_t>(c.level)], c.longest)) << outcome_;
}

using ParkingBrokenLevelTest = DrivenLevelFixture;

// A cone dropped on the route of a proven level: the geometric proof and
// the driven proof must both refuse it, for each bus.
TEST_F(ParkingBrokenLevelTest, FailsBothProofs) {
    for (bool longest : {false, true}) {
        parking::ParkingLevel broken = levels_.front();
        const auto& driven = buses_[static_cast<std::size_t>(BusIndex(longest))];
        const parking::BusEnvelope body = parking::BusEnvelope::Of(driven, 0);
        ASSERT_EQ(parking::RouteProof::Check(broken, body), "") << driven.name;
        const auto route = parking::RouteProof::RouteFor(broken, body);
        const parking::RoutePoint& middle = route[route.size() / 2];
        broken.hurdles.push_back({middle.position + engine::Vector3{0, 0.4f, 0}, {0.5f, 0.8f, 0.5f}, 0, "cone"});
        EXPECT_NE(parking::RouteProof::Check(broken, body), "") << driven.name;
        EXPECT_FALSE(Drive(broken, longest)) << outcome_;
        EXPECT_TRUE(Active("FailPanel")) << outcome_;
    }
}

std::vector<DrivenCase> AllCases() {
    std::vector<DrivenCase> cases;
    for (bool longest : {false, true})
        for (int i = 0; i < parking::ParkingLevelGenerator::kLevelCount; ++i) cases.push_back({longest, i});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Levels, ParkingLevelDrivenTest, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
