#pragma once

namespace engine {
class SceneManager;
}

namespace shell {

// Scene names in build order; the index of each is its build index.
inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kMenuScene = "MainMenu";
inline constexpr const char* kParkingScene = "GamePlay";
inline constexpr const char* kDrivingScene = "GamePlay2";
inline constexpr const char* kPuzzleScene = "ParkingJam";

void RegisterBuildList(engine::SceneManager& scenes);

}  // namespace shell
