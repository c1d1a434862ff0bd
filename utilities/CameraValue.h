#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class FollowCamera;
}

namespace utilities {

// Sets a scene's own chase-view distance and height on the follow camera
// (the one on its object when none is given) at the first frame.
class CameraValue : public engine::Component {
public:
    engine::Ref<engine::FollowCamera> vehicleCamera;
    float TpsDsist = 0;   // metres behind the bus
    float TpsHeight = 0;  // metres above it

    void Start() override;
};

}  // namespace utilities
