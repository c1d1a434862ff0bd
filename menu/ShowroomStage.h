#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace menu {

// The garage's 3D stage: films the platform while the garage panel is open
// (the camera is off behind every other panel of the menu).
class ShowroomStage : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Camera> camera;

    void LateUpdate() override;
};

}  // namespace menu
