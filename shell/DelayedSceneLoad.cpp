/*
 * Start launches one coroutine that waits seconds_ in real time and then loads scene_.
 */
#include "shell/DelayedSceneLoad.h"

#include "engine/core/SceneManager.h"

namespace shell {

void DelayedSceneLoad::Start() { StartRoutine(LoadAfterWait()); }

engine::Routine DelayedSceneLoad::LoadAfterWait() {
    co_await engine::WaitRealtime{seconds_};
    engine::SceneManager::Get().LoadScene(scene_);
}

}  // namespace shell
