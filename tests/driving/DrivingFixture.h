#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "driving/CityFile.h"
#include "driving/DrivingLevelBuilder.h"
#include "driving/DrivingLevelFile.h"
#include "driving/GamePlay2Scene.h"
#include "driving/Gameplay.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Device.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/BusTable.h"
#include "engine/vehicle/Vehicle.h"
#include "menu/MenuManager.h"
#include "services/AdsManager.h"
#include "shell/BuildList.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneObjects.h"

namespace driving_testing {

// The shipped city, levels and buses, read once for the whole run.
struct DrivingData {
    driving::CityMap city;
    std::vector<driving::DrivingLevel> levels;
    std::vector<engine::BusSpec> buses;

    static const DrivingData& Get() {
        static const DrivingData data = Load();
        return data;
    }

private:
    static DrivingData Load() {
        DrivingData data;
        std::string error;
        auto city = driving::CityFile::Load(driving::CityFile::DefaultFile(), error);
        if (!city) throw std::runtime_error(error);
        data.city = std::move(*city);
        data.levels = driving::DrivingLevelFile::Load(driving::DrivingLevelFile::DefaultFile(), error);
        data.buses = engine::BusTable::Load(engine::BusTable::DefaultFile(), error);
        if (data.levels.empty() || data.buses.empty()) throw std::runtime_error(error);
        return data;
    }
};

// The driving scene on the shipped city, between a splash that places the
// ad service and an empty menu, with the game's scene names and build order.
// `levels` may be replaced before Play to try a hand-made chain.
class DrivingFixture : public testing_support::EngineFixture, protected testing_support::SceneObjects {
protected:
    std::vector<driving::DrivingLevel> levels = DrivingData::Get().levels;
    engine::PrefsStore& prefs = engine::PrefsStore::Get();

    void SetUp() override {
        menu::MenuManager::ResetSession();
        auto& scenes = engine::SceneManager::Get();
        scenes.AddToBuildList(shell::kSplashScene, [](engine::Scene& s) { services::AdsManager::Place(s); });
        scenes.AddToBuildList(shell::kMenuScene, [](engine::Scene&) {});
        scenes.AddToBuildList(shell::kParkingScene, [](engine::Scene&) {});
        scenes.AddToBuildList(shell::kDrivingScene, [this](engine::Scene& s) {
            const auto& data = DrivingData::Get();
            driving::GamePlay2Scene::BuildWith(s, data.city, levels, data.buses);
        });
        scenes.LoadScene(0);
        Step();
        // A full-screen ad would take the app to the background and stop the scene's frames.
        auto& sdk = engine::AdMediation::Get();
        for (const auto kind : {engine::AdKind::Interstitial, engine::AdKind::Rewarded, engine::AdKind::AppOpen})
            sdk.SetFill(kind, false);
        menu::MenuManager::isMenuLoaded = true;
        prefs.SetFloat("volume", 1);
        prefs.SetFloat("music", 1);
    }
    void TearDown() override { menu::MenuManager::ResetSession(); }

    // A driving level, or free drive with a negative level.
    void Play(int level) {
        menu::MenuManager::DrivingMode = level >= 0;
        menu::MenuManager::LevelNum2 = std::max(level, 0);
        engine::SceneManager::Get().LoadScene(shell::kDrivingScene);
        Step(2);
    }
    // Past the intro: skip, then the start button of the message panel.
    void SkipIntro() {
        Press("skipAnimation");
        Press("signMessage/StartGame");
        Step();
    }
    std::string SceneName() { return engine::SceneManager::Get().GetActiveScene().name(); }
    driving::Gameplay& Controller() { return *driving::Gameplay::instance; }
    engine::Vehicle& Bus() { return *engine::Vehicle::ActivePlayer(); }
    // An object of the played level: "Point2", "Point2/Trigger".
    engine::GameObject& InLevel(const std::string& name) {
        auto* root = Controller().levels[static_cast<std::size_t>(menu::MenuManager::LevelNum2)].get();
        auto* found = root ? root->Find(name) : nullptr;
        if (!found) throw std::runtime_error("no " + name + " in the played level");
        return *found;
    }
    // As the scenario runner's place: the bus arrives at rest at the object.
    void PlaceBusAt(const engine::GameObject& target) {
        auto& body = Bus().rigidbody();
        body.MovePosition(target.transform().position());
        body.MoveRotation(target.transform().rotation());
        body.SetVelocity({});
        body.SetAngularVelocity({});
    }
    int Plays(const std::string& clip) {
        const auto& events = engine::AudioListener::Get().recording()->events();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) {
            using Kind = engine::RecordingAudioBackend::Kind;
            return (e.kind == Kind::Play || e.kind == Kind::PlayOneShot) && e.clipName == clip;
        }));
    }
};

// As a low-memory device, which plays without traffic: for tests of the bus
// and the route alone (the traffic's own tests show cars stopping for the bus).
class DrivingWithoutTrafficFixture : public DrivingFixture {
protected:
    static constexpr int kWithoutTrafficMemoryMb = 2048;

    void SetUp() override {
        engine::Device::Get().OverrideSystemMemory(kWithoutTrafficMemoryMb);
        DrivingFixture::SetUp();
    }
    void TearDown() override {
        DrivingFixture::TearDown();
        engine::Device::Get().OverrideSystemMemory(engine::Device::kFallbackMemoryMb);
    }
};

}  // namespace driving_testing
