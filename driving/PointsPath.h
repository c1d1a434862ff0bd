#pragma once

#include <vector>

#include "engine/anim/LineRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace driving {

// Draws the route line through its points, every frame.
class PointsPath : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> points;
    engine::Ref<engine::LineRenderer> lineRenderer;

    void Update() override;
};

}  // namespace driving
