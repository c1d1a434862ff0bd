/*
 * Passes the scene manager the build function of the splash, menu, parking, driving and puzzle
 * scenes, then connects the menu to the puzzle.
 */
#include "app/SceneBuilders.h"

#include "driving/GamePlay2Scene.h"
#include "engine/core/SceneManager.h"
#include "menu/MainMenuScene.h"
#include "menu/PuzzleHooks.h"
#include "parking/GamePlayScene.h"
#include "puzzle/ParkingJamScene.h"
#include "shell/BuildList.h"
#include "shell/SplashScene.h"

namespace app {

void RegisterSceneBuilders(engine::SceneManager& scenes) {
    scenes.AddToBuildList(shell::kSplashScene, shell::SplashScene::Build);
    scenes.AddToBuildList(shell::kMenuScene, menu::MainMenuScene::Build);
    scenes.AddToBuildList(shell::kParkingScene, parking::GamePlayScene::Build);
    // The only scene here registered with a second function, Prepare, beside its Build.
    scenes.AddToBuildList(shell::kDrivingScene, driving::GamePlay2Scene::Build, driving::GamePlay2Scene::Prepare);
    scenes.AddToBuildList(shell::kPuzzleScene, puzzle::ParkingJamScene::Build);
    // Not a build list entry: the puzzle scene supplies these hooks and the menu's PuzzleHooks
    // receives them, joined here where both headers are included.
    menu::PuzzleHooks::Install(puzzle::ParkingJamScene::MenuHooks());
}

}  // namespace app
