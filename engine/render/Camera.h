#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Rect.h"

namespace engine {

// A view of the world from the object's Transform. Cameras draw in
// increasing depth; the viewport (fractions of the screen, origin
// bottom-left) lets one draw as an inset, such as the rear-view mirror.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";
    // The rear-view camera, drawn as an inset over the main view while enabled.
    static constexpr const char* kRearViewTag = "reverse";

    float nearClipPlane = 0.3f;  // metres
    float farClipPlane = 1000;   // metres
    float fieldOfView = 60;      // vertical, degrees
    int depth = 0;
    Rect viewport{0, 0, 1, 1};

    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;

    // The first active, enabled camera tagged MainCamera, else the first
    // active, enabled camera (in the order of the loaded scenes, then of
    // their objects); null when there is none. Asked every frame, so it
    // looks only at the cameras that are live, not at every object.
    static Camera* main();

    // Where a world point shows on a canvas of `canvasSize` pixels (origin
    // bottom-left), through this camera's pose, lens and viewport; none for a
    // point behind the lens.
    std::optional<Vector2> WorldToCanvas(Vector3 world, Vector2 canvasSize) const;
};

}  // namespace engine
