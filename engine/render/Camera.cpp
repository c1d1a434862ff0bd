/*
 * Keeps a list of the enabled cameras, picks the main one from it, and projects world points onto
 * a canvas. Cameras join the list in OnEnable and leave it in OnDisable or on destruction; main
 * filters that list once for each loaded scene.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// The enabled cameras on active objects, of every scene.
std::vector<Camera*>& LiveCameras() {
    static std::vector<Camera*> live;
    return live;
}

}  // namespace

// A pointer left in the list would dangle; erasing one that is already gone does nothing.
Camera::~Camera() { std::erase(LiveCameras(), this); }

void Camera::OnEnable() { LiveCameras().push_back(this); }

void Camera::OnDisable() { std::erase(LiveCameras(), this); }

Camera* Camera::main() {
    Camera* firstActive = nullptr;
    // The list is in order of enabling, so the objects' own order has to decide. A null b means
    // none has been found yet.
    const auto earlier = [](const Camera* a, const Camera* b) {
        return !b || a->gameObject().order() < b->gameObject().order();
    };
    for (const auto* scene : SceneManager::Get().loadedScenes()) {
        Camera* tagged = nullptr;
        Camera* first = nullptr;
        for (Camera* camera : LiveCameras()) {
            if (&camera->gameObject().scene() != scene || !camera->isActiveAndEnabled()) continue;
            if (earlier(camera, first)) first = camera;
            if (camera->gameObject().tag == kMainCameraTag && earlier(camera, tagged)) tagged = camera;
        }
        if (tagged) return tagged;
        // Only a fallback: a tagged camera in a later scene still wins over it.
        if (!firstActive) firstActive = first;
    }
    return firstActive;
}

std::optional<Vector2> Camera::WorldToCanvas(Vector3 world, Vector2 canvasSize) const {
    const Transform& pose = transform();
    const Vector3 toPoint = world - pose.position();
    const float depth = Vector3::Dot(toPoint, pose.forward());
    if (depth <= nearClipPlane) return std::nullopt;
    const Vector2 origin{viewport.x * canvasSize.x, viewport.y * canvasSize.y};
    const Vector2 size{viewport.width * canvasSize.x, viewport.height * canvasSize.y};
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    const float halfHeight = depth * std::tan(fieldOfView / 2 * std::numbers::pi_v<float> / 180);
    const float halfWidth = halfHeight * size.x / size.y;
    // Both shares run from -1 to 1 across the viewport. A point off to the side is still returned,
    // with a position outside the viewport.
    const float across = Vector3::Dot(toPoint, pose.right()) / halfWidth;
    const float up = Vector3::Dot(toPoint, pose.up()) / halfHeight;
    return Vector2{origin.x + (across + 1) / 2 * size.x, origin.y + (up + 1) / 2 * size.y};
}

}  // namespace engine
