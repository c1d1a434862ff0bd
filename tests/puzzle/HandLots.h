#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "puzzle/GameManager.h"
#include "puzzle/LevelInfo.h"
#include "puzzle/LevelManager.h"
#include "puzzle/ParkingJamScene.h"
#include "puzzle/PlayerMove.h"
#include "puzzle/PlayerSelected.h"
#include "puzzle/PuzzleLot.h"
#include "puzzle/SwapDetection.h"
#include "puzzle/TouchSelector.h"
#include "services/AdsManager.h"
#include "shell/BuildList.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneObjects.h"

namespace puzzle_testing {

// A 5×7 lot: car 1 faces north in column 2 with car 2 parked ahead of it,
// a van lies east-west along the north row, car 4 faces south (flipped) in
// column 4.
inline puzzle::PuzzleLot HandLot(int index) {
    puzzle::PuzzleLot lot;
    lot.index = index;
    lot.columns = 5;
    lot.rows = 7;
    lot.chain = 2;
    lot.cars = {{"car", 2, 0, true, false, 0},
                {"car", 2, 4, true, false, 1},
                {"van", 2, 6, false, false, 2},
                {"car", 4, 0, true, true, 3}};
    return lot;
}

// The puzzle scene on hand-made lots, between a splash that places the ad
// service and an empty menu, in the game's build order.
class HandLotFixture : public testing_support::EngineFixture, protected testing_support::SceneObjects {
protected:
    static constexpr int kLotCount = 3;

    std::vector<puzzle::PuzzleLot> lots;
    // The level manager's test setting: play this position whatever is stored.
    std::optional<int> testLevel;
    engine::PrefsStore& prefs = engine::PrefsStore::Get();

    void SetUp() override {
        for (int i = 0; i < kLotCount; ++i) lots.push_back(HandLot(i));
        auto& scenes = engine::SceneManager::Get();
        scenes.AddToBuildList(shell::kSplashScene, [](engine::Scene& s) { services::AdsManager::Place(s); });
        scenes.AddToBuildList(shell::kMenuScene, [](engine::Scene&) {});
        scenes.AddToBuildList(shell::kParkingScene, [](engine::Scene&) {});
        scenes.AddToBuildList(shell::kDrivingScene, [](engine::Scene&) {});
        scenes.AddToBuildList(shell::kPuzzleScene, [this](engine::Scene& s) {
            puzzle::ParkingJamScene::BuildWith(s, lots);
            if (!testLevel) return;
            auto& manager = *s.Find("LevelManager")->GetComponent<puzzle::LevelManager>();
            manager.TestLevel = true;
            manager.levelnumber = *testLevel;
        });
        scenes.LoadScene(0);
        Step();
        prefs.SetFloat("volume", 1);
    }

    void Open() {
        engine::SceneManager::Get().LoadScene(shell::kPuzzleScene);
        Step(2);
    }

    puzzle::PlayerMove& Car(int number) {
        return *Find("Car " + std::to_string(number)).GetComponent<puzzle::PlayerMove>();
    }
    puzzle::GameManager& Game() { return *puzzle::GameManager::instance; }
    puzzle::SwapDetection& Swipes() { return *puzzle::SwapDetection::Instance; }
    puzzle::LevelInfo& Level() { return *puzzle::LevelManager::instance->CurrentLevel; }
    std::string SceneName() { return engine::SceneManager::Get().GetActiveScene().name(); }

    // Touches by hand go to the swipe detector alone: the scene's touch
    // selection is switched off and cars are selected directly.
    void HandsOnly() { Find("SwapDetection").GetComponent<puzzle::TouchSelector>()->SetEnabled(false); }
    void Select(int number) { Car(number).gameObject().GetComponent<puzzle::PlayerSelected>()->SelectedPlayer(); }
    void Touch(engine::Vector2 at, engine::TouchPhase phase) {
        engine::Input::Get().QueueTouch(0, at, phase);
        Step();
    }

    int Plays(const std::string& clip) {
        const auto& events = engine::AudioListener::Get().recording()->events();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) {
            return e.clipName == clip && (e.kind == engine::RecordingAudioBackend::Kind::Play ||
                                          e.kind == engine::RecordingAudioBackend::Kind::PlayOneShot);
        }));
    }
};

}  // namespace puzzle_testing
