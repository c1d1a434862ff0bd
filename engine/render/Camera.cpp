#include "engine/render/Camera.h"

#include "engine/core/SceneManager.h"

namespace engine {

Camera* Camera::main() {
    Camera* firstActive = nullptr;
    for (const auto* scene : SceneManager::Get().loadedScenes()) {
        if (!scene) continue;
        for (const auto& object : scene->objects()) {
            auto* camera = object->GetComponent<Camera>();
            if (!camera || !camera->isActiveAndEnabled()) continue;
            if (object->tag == kMainCameraTag) return camera;
            if (!firstActive) firstActive = camera;
        }
    }
    return firstActive;
}

}  // namespace engine
