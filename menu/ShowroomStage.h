#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "utilities/RenderCubemap.h"
namespace menu {

// The garage's 3D stage: films the platform while the garage panel is open
// (the camera is off behind every other panel of the menu), and has the
// room's reflections filmed again when another bus stands on the platform.
class ShowroomStage : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Camera> camera;
    std::vector<engine::Ref<engine::GameObject>> models;
    engine::Ref<utilities::RenderCubemap> reflections;

    void LateUpdate() override;

private:
    const engine::GameObject* shown_ = nullptr;
};

}  // namespace menu
