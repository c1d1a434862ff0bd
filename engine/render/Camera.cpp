/*
 * Tracks enabled cameras in one list and picks the main one from it. OnEnable adds a camera;
 * OnDisable and the destructor both take it out, so the list holds no pointer to a destroyed one.
 */
#include "engine/render/Camera.h"

#include <vector>

#include "engine/core/SceneManager.h"

namespace engine {

namespace {

// The enabled cameras on active objects, of every scene.
std::vector<Camera*>& LiveCameras() {
    static std::vector<Camera*> live;
    return live;
}

}  // namespace

Camera::~Camera() { std::erase(LiveCameras(), this); }

void Camera::OnEnable() { LiveCameras().push_back(this); }

void Camera::OnDisable() { std::erase(LiveCameras(), this); }

Camera* Camera::main() {
    Camera* firstActive = nullptr;
    // The list is in order of enabling, so the object order decides; a null rival loses to any
    // camera.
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
        // Only remembered for now: a tagged camera in a later scene still wins over this one.
        if (!firstActive) firstActive = first;
    }
    return firstActive;
}

}  // namespace engine
