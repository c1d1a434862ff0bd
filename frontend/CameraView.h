#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Rect.h"
#include "frontend/Matrix4.h"

namespace engine {
class Camera;
}

namespace frontend {

// What one camera sees: its viewport on the canvas (pixels) and the GL
// matrices of its pose and lens. A mirrored view (the rear-view mirror)
// swaps left and right, which also turns the triangles' winding round.
struct CameraView {
    engine::Rect viewport;
    engine::Vector3 eye;
    engine::Vector3 forward;
    engine::Vector3 right;
    engine::Vector3 up;
    Matrix4 view;
    Matrix4 projection;
    float farPlane = 1000;
    bool mirrored = false;

    Matrix4 viewProjection() const { return projection * view; }
    // About how many pixels of the viewport the radius of a sphere spans at
    // its nearest point; one the eye is in or next to spans the whole view.
    float PixelRadius(engine::Vector3 centre, float radius) const;
    static CameraView ForCamera(const engine::Camera& camera, engine::Vector2 canvasSize, bool mirrored);
};

}  // namespace frontend
