#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/GameSession.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/SceneObjects.h"

namespace testing_support {

// The whole game from the splash, headless, with an in-memory store unless
// the options give it a data folder.
class GameFixture : public ::testing::Test, protected SceneObjects {
protected:
    explicit GameFixture(const app::GameOptions& options = {}) : game(options) {}

    app::GameSession game;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) game.StepFrame();
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds / app::GameSession::kFrameStep))); }
    std::string SceneName() { return engine::SceneManager::Get().GetActiveScene().name(); }
    // Steps until the scene is loaded and has run its first frame.
    void RunUntilScene(const std::string& name, double maxSeconds = 20) {
        const int limit = static_cast<int>(maxSeconds / app::GameSession::kFrameStep);
        for (int i = 0; i < limit && SceneName() != name; ++i) Step();
        ASSERT_EQ(SceneName(), name);
        Step();
    }
};

}  // namespace testing_support
