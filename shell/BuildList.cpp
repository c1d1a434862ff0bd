#include "shell/BuildList.h"

#include "engine/core/SceneManager.h"
#include "menu/MainMenuScene.h"
#include "shell/PlaceholderScene.h"
#include "shell/SplashScene.h"

namespace shell {

void RegisterBuildList(engine::SceneManager& scenes) {
    scenes.AddToBuildList(kSplashScene, SplashScene::Build);
    scenes.AddToBuildList(kMenuScene, menu::MainMenuScene::Build);
    for (const char* gameplay : {kParkingScene, kDrivingScene, kPuzzleScene})
        scenes.AddToBuildList(gameplay, PlaceholderScene::Build);
}

}  // namespace shell
