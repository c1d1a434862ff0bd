#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Rect.h"

namespace engine {
class Camera;
}

namespace frontend {

// A top-down view of the ground plane (x east, z north) in a canvas
// rectangle: `centre` lands on `anchor`, the compass direction `heading`
// (degrees from north toward east) points up the screen, at `scale` canvas
// pixels per metre. A camera's view follows its FollowCamera mode:
//   ThirdPerson  a chase view turning with the bus, the bus low on the screen;
//   FirstPerson  a close view of the road ahead of the driver;
//   TopView      north up, turned by topViewAngle, scaled by the height;
//   WheelCamera  a close view at the front left wheel;
// any other camera looks down from its position along its forward.
class WorldView {
public:
    engine::Rect viewport;  // canvas pixels
    engine::Vector3 centre;
    engine::Vector2 anchor;
    float heading = 0;
    float scale = 1;

    static WorldView ForCamera(const engine::Camera& camera, engine::Vector2 canvasSize);
    engine::Vector2 ToScreen(engine::Vector3 world) const;
    float headingRadians() const;
};

}  // namespace frontend
