#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace menu {

// The garage's 3D stage: turns the platform the current bus stands on a
// little every frame, and films it while the garage panel is open (the
// camera is off behind every other panel of the menu).
class ShowroomStage : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 12;

    engine::Ref<engine::GameObject> platform;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Camera> camera;

    void Update() override;
    void LateUpdate() override;
};

}  // namespace menu
