#pragma once

#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace puzzle {

// A loading screen: a second after it appears it loads SceneToLoad in the
// background, fills FillBar with the progress and lets the scene take over
// once the progress reaches 0.9.
class Loading : public engine::Component {
public:
    static constexpr float kStartDelaySeconds = 1;
    static constexpr float kReadyProgress = 0.9f;
    // A held-back load reports 0.9 through float arithmetic, a hair below 0.9f.
    static constexpr float kProgressSlack = 1e-4f;

    std::string SceneToLoad = "Gameplay";
    engine::Ref<engine::Image> FillBar;
    std::shared_ptr<engine::AsyncOperation> asyncOperation;

    void Awake() override;
    // Control handler: follows the recorded load again.
    void LoadGamePlayScene();

private:
    engine::Routine BeginLoad();
    engine::Routine Progress(std::shared_ptr<engine::AsyncOperation> load);
};

}  // namespace puzzle
