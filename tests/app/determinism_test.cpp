/*
 * Plays the game twice for the same number of frames and compares hashes of what each run left
 * behind. RunAndHash owns the session and takes the fingerprint while it is still alive, because
 * Fingerprint reads the store, log, scenes and random source through their global Get() calls.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace {

constexpr int kFrames = 12 * 60;

// Everything a run leaves behind that a replay must reproduce: the store, the
// log, the random source's next draw and every object's pose.
std::string Fingerprint() {
    std::string text;
    const auto& prefs = engine::PrefsStore::Get();
    for (const auto& key : prefs.Keys()) text += fmt::format("{}={}|{}|{};", key, prefs.GetInt(key), prefs.GetFloat(key), prefs.GetString(key));
    for (const auto& line : engine::Log::Get().lines()) text += line + "\n";
    for (auto* scene : engine::SceneManager::Get().loadedScenes()) {
        for (const auto& object : scene->objects()) {
            const auto p = object->transform().position();
            text += fmt::format("{}:{}:{:.5f},{:.5f},{:.5f};", object->path(), object->activeInHierarchy(), p.x, p.y, p.z);
        }
    }
    // This draw moves the random source on, so it comes last; it also exposes runs that drew a
    // different number of values.
    text += std::to_string(engine::Random::Get().Range(0, 1 << 30));
    return text;
}

std::size_t RunAndHash(std::uint32_t seed) {
    app::GameOptions options;
    options.seed = seed;
    app::GameSession game(options);
    for (int i = 0; i < kFrames; ++i) game.StepFrame();
    return std::hash<std::string>{}(Fingerprint());
}

TEST(DeterminismTest, SameSeedReplaysTheSameRun) {
    EXPECT_EQ(RunAndHash(7), RunAndHash(7));
    // Without this check, a game that ignored its seed would pass the line above.
    EXPECT_NE(RunAndHash(7), RunAndHash(8)) << "the seed must reach the random source";
}

}  // namespace
