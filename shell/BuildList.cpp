/*
 * Ties each scene name to the function that builds it.
 */
#include "shell/BuildList.h"

#include "driving/GamePlay2Scene.h"
#include "engine/core/SceneManager.h"
#include "menu/MainMenuScene.h"
#include "parking/GamePlayScene.h"
#include "shell/PlaceholderScene.h"
#include "shell/SplashScene.h"

namespace shell {

void RegisterBuildList(engine::SceneManager& scenes) {
    // Keep these calls in the order of the names in BuildList.h, where position is the build
    // index: Splash 0, ParkingJam 4.
    scenes.AddToBuildList(kSplashScene, SplashScene::Build);
    scenes.AddToBuildList(kMenuScene, menu::MainMenuScene::Build);
    scenes.AddToBuildList(kParkingScene, parking::GamePlayScene::Build);
    scenes.AddToBuildList(kDrivingScene, driving::GamePlay2Scene::Build);
    scenes.AddToBuildList(kPuzzleScene, PlaceholderScene::Build);
}

}  // namespace shell
