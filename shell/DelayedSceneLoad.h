#pragma once

#include <string>

#include "engine/core/Component.h"

namespace shell {

// Loads a scene after a wait of real time (the splash's hand-over).
class DelayedSceneLoad : public engine::Component {
public:
    DelayedSceneLoad(std::string scene, float seconds) : scene_(std::move(scene)), seconds_(seconds) {}
    void Start() override;

private:
    engine::Routine LoadAfterWait();
    std::string scene_;
    float seconds_;
};

}  // namespace shell
