#include "shell/BuildList.h"

#include "engine/core/SceneManager.h"
#include "shell/PlaceholderScene.h"

namespace shell {

void RegisterBuildList(engine::SceneManager& scenes) {
    scenes.AddToBuildList(kSplashScene, [](engine::Scene& scene) { PlaceholderScene::BuildSplash(scene); });
    scenes.AddToBuildList(kMenuScene, [](engine::Scene& scene) {
        PlaceholderScene::BuildWithLinks(scene, {kParkingScene, kDrivingScene, kPuzzleScene});
    });
    for (const char* gameplay : {kParkingScene, kDrivingScene, kPuzzleScene}) {
        scenes.AddToBuildList(gameplay, [](engine::Scene& scene) { PlaceholderScene::BuildWithLinks(scene, {kMenuScene}); });
    }
}

}  // namespace shell
