#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "app/ScenarioParser.h"
#include "app/ScenarioRunner.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "puzzle/CameraRay.h"
#include "puzzle/GameManager.h"
#include "puzzle/LevelInfo.h"
#include "puzzle/LevelManager.h"
#include "puzzle/PlayerMove.h"
#include "puzzle/PuzzleLot.h"
#include "shell/BuildList.h"
#include "tests/support/GameFixture.h"

namespace puzzle_testing {

// The whole game headless, taken straight to the puzzle scene, with the
// scenario runner as the player's hand.
class PuzzleGame : public testing_support::GameFixture {
protected:
    void SetUp() override {
        Step();
        engine::PrefsStore::Get().SetFloat("volume", 1);
    }

    // Plays the lot at 0-based `position` of the stored order.
    void Open(int position) {
        engine::PrefsStore::Get().SetInt("LevelsIndex", position + 1);
        engine::SceneManager::Get().LoadScene(shell::kPuzzleScene);
        RunUntilScene(shell::kPuzzleScene);
        Step();
    }

    // Runs scenario lines; fails the test on a line that does not pass.
    void Play(const std::string& script) {
        const auto parsed = app::ScenarioParser::Parse(script);
        ASSERT_FALSE(parsed.error) << script;
        std::ostringstream out;
        app::ScenarioRunner runner(game, out);
        ASSERT_EQ(runner.Run(parsed.lines), app::ScenarioRunner::kPassed) << out.str() << script;
    }

    static engine::Vector2 OnScreen(engine::Vector3 world) {
        return puzzle::CameraRay::ToScreen(*engine::Camera::main(), world, engine::Canvas::kPortraitSize);
    }

    // A touch on the car and a short swipe towards `edge`.
    void Swipe(const puzzle::PlayerMove& car, puzzle::LotEdge edge, float pixels = kSwipePixels) {
        const auto from = OnScreen(car.transform().position() + engine::Vector3{0, kRoofHeight, 0});
        engine::Vector2 to = from;
        switch (edge) {
            case puzzle::LotEdge::North: to.y += pixels; break;
            case puzzle::LotEdge::South: to.y -= pixels; break;
            case puzzle::LotEdge::East: to.x += pixels; break;
            case puzzle::LotEdge::West: to.x -= pixels; break;
        }
        Play(fmt::format("swipe {:.1f} {:.1f} {:.1f} {:.1f} {}f\n", from.x, from.y, to.x, to.y, kSwipeFrames));
    }

    puzzle::PlayerMove& Car(int index) {
        return *Find("Car " + std::to_string(index + 1)).GetComponent<puzzle::PlayerMove>();
    }
    puzzle::LevelInfo& Level() { return *puzzle::LevelManager::instance->CurrentLevel; }
    puzzle::GameManager& Game() { return *puzzle::GameManager::instance; }

    static constexpr float kSwipePixels = 90;
    static constexpr int kSwipeFrames = 6;
    static constexpr float kRoofHeight = 1;
};

}  // namespace puzzle_testing
