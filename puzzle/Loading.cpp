/*
 * Splits the load into two routines that share one operation: the first waits and starts it, the
 * second follows it frame by frame until it is done.
 */
#include "puzzle/Loading.h"

#include "engine/core/SceneManager.h"

namespace puzzle {

void Loading::Awake() { StartRoutine(BeginLoad()); }

void Loading::LoadGamePlayScene() { StartRoutine(Progress(asyncOperation)); }

engine::Routine Loading::BeginLoad() {
    co_await engine::WaitSeconds{kStartDelaySeconds};
    asyncOperation = engine::SceneManager::Get().LoadSceneAsync(SceneToLoad);
    if (asyncOperation) asyncOperation->allowSceneActivation = false;
    StartRoutine(Progress(asyncOperation));
}

engine::Routine Loading::Progress(std::shared_ptr<engine::AsyncOperation> load) {
    while (load && !load->isDone()) {
        if (FillBar) FillBar->SetFillAmount(load->progress());
        // A progress of 0.89995 plus the slack passes 0.9, so rounding cannot hold the scene back
        // for good.
        if (load->progress() + kProgressSlack >= kReadyProgress) load->allowSceneActivation = true;
        co_await engine::NextFrame{};
    }
}

}  // namespace puzzle
