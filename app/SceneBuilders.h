#pragma once

namespace engine {
class SceneManager;
}

namespace app {

// Puts every scene's builder in the build list, in the order of the scene
// names (shell/BuildList.h): the one place that knows every game folder.
void RegisterSceneBuilders(engine::SceneManager& scenes);

}  // namespace app
