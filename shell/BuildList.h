#pragma once

namespace shell {

// Scene names in build order; the index of each is its build index. The
// builders are put in the list by the app (app/SceneBuilders.cpp).
inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kMenuScene = "MainMenu";
inline constexpr const char* kParkingScene = "GamePlay";
inline constexpr const char* kDrivingScene = "GamePlay2";
inline constexpr const char* kPuzzleScene = "ParkingJam";

}  // namespace shell
