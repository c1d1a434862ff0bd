#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/BusTable.h"
#include "engine/vehicle/Vehicle.h"
#include "menu/MenuManager.h"
#include "parking/Collision_Handler.h"
#include "parking/FinishPoint.h"
#include "parking/GamePlayScene.h"
#include "parking/GamePlay_Manager.h"
#include "services/AdsManager.h"
#include "shell/BuildList.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneObjects.h"

namespace parking_testing {

// A small lot: the bus starts at the origin facing +z, a finish bay 30 m
// ahead, a hurdle off to the right, a wall behind.
inline parking::ParkingLevel FixtureLevel(int index) {
    // Levels differ only in index, name and reward, so index 0 pays 100 and index 5 pays 600. A
    // test that needs something special changes its own copy.
    parking::ParkingLevel level;
    level.index = index;
    level.name = "fixture " + std::to_string(index);
    level.reward = 100 * (index + 1);
    level.finish = {{0, 1.5f, 30}, {6, 3, 14}, 0, "pad"};
    level.hurdles = {{{12, 0.75f, 10}, {1.5f, 1.5f, 1.5f}, 0, "barrier"}};
    level.walls = {{{0, 1, -12}, {20, 2, 1}, 0, "wall"}};
    return level;
}

inline std::vector<parking::ParkingLevel> FixtureLevels(int count) {
    std::vector<parking::ParkingLevel> levels;
    for (int i = 0; i < count; ++i) levels.push_back(FixtureLevel(i));
    return levels;
}

// The parking scene on fixture levels, between a splash that places the ad
// service and an empty menu, with the game's scene names and build order.
class ParkingFixture : public testing_support::EngineFixture, protected testing_support::SceneObjects {
protected:
    static constexpr int kLevelCount = 6;
    static constexpr int kTutorialLevel = 1;
    // From the bus's arrival to the result panel, with a few frames spare.
    static constexpr double kPanelSpareSeconds = 0.1;
    static constexpr double kFinishSeconds = parking::FinishPoint::kTopViewDelaySeconds +
                                             parking::FinishPoint::kSecondConfettiSeconds +
                                             parking::FinishPoint::kCompleteDelaySeconds + kPanelSpareSeconds;
    static constexpr double kCrashSeconds = parking::Collision_Handler::kFailDelaySeconds + kPanelSpareSeconds;

    // The scene's build callback reads this member through the fixture, so a test can edit a level
    // before it calls Play.
    std::vector<parking::ParkingLevel> levels = FixtureLevels(kLevelCount);
    engine::PrefsStore& prefs = engine::PrefsStore::Get();

    void SetUp() override {
        levels[kTutorialLevel].reverseTutorial = true;
        std::string error;
        buses_ = engine::BusTable::Load(engine::BusTable::DefaultFile(), error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // bus specs.
        ASSERT_FALSE(buses_.empty()) << error;
        menu::MenuManager::ResetSession();
        // This static would otherwise carry its value over from an earlier test in the same
        // process.
        parking::GamePlay_Manager::once = false;
        auto& scenes = engine::SceneManager::Get();
        // The order of these calls sets the build indexes: the splash comes first and is therefore
        // scene 0, loaded below.
        scenes.AddToBuildList(shell::kSplashScene, [](engine::Scene& s) { services::AdsManager::Place(s); });
        scenes.AddToBuildList(shell::kMenuScene, [](engine::Scene&) {});
        scenes.AddToBuildList(shell::kParkingScene,
                              [this](engine::Scene& s) { parking::GamePlayScene::BuildWith(s, levels, buses_); });
        scenes.LoadScene(0);
        Step();
        menu::MenuManager::isMenuLoaded = true;
        // Instance is there only once the splash has been built, so this can't move above
        // LoadScene.
        services::AdsManager::Instance->MenuCreated();
        prefs.SetFloat("volume", 1);
        prefs.SetFloat("music", 1);
    }
    void TearDown() override { menu::MenuManager::ResetSession(); }

    void Play(int level) {
        menu::MenuManager::LevelNum = level;
        engine::SceneManager::Get().LoadScene(shell::kParkingScene);
        Step(2);
    }
    std::string SceneName() { return engine::SceneManager::Get().GetActiveScene().name(); }
    parking::GamePlay_Manager& Manager() { return *parking::GamePlay_Manager::Instance; }
    engine::Vehicle& Bus() { return *engine::Vehicle::ActivePlayer(); }
    // The level's own object: only the active level's objects are searched.
    engine::GameObject& InLevel(const std::string& name) {
        return Find("Level" + std::to_string(menu::MenuManager::LevelNum + 1) + "/" + name);
    }
    // As the scenario runner's place: the bus arrives at rest at the object.
    void PlaceBusAt(const std::string& name) {
        const auto& to = InLevel(name).transform();
        auto& body = Bus().rigidbody();
        body.MovePosition(to.position());
        body.MoveRotation(to.rotation());
        body.SetVelocity({});
        body.SetAngularVelocity({});
    }
    // The bus put on the finish bay, then the wait for the complete panel.
    void Finish() {
        PlaceBusAt("FinishPoint");
        Step(2);
        StepSeconds(kFinishSeconds);
        ASSERT_TRUE(Active("CompletePanel"));
    }
    // The bus put on the first hurdle, then the wait for the fail panel.
    void Crash() {
        PlaceBusAt("Hurdle0");
        Step(2);
        StepSeconds(kCrashSeconds);
        ASSERT_TRUE(Active("FailPanel"));
    }
    int Plays(const std::string& clip) {
        const auto& events = engine::AudioListener::Get().recording()->events();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) {
            using Kind = engine::RecordingAudioBackend::Kind;
            return (e.kind == Kind::Play || e.kind == Kind::PlayOneShot) && e.clipName == clip;
        }));
    }

private:
    std::vector<engine::BusSpec> buses_;
};

}  // namespace parking_testing
