#include "frontend/BackButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDrawOrder.h"

namespace frontend {
namespace {

// The menus' back button, a popup's close, the level's pause and the pause
// panel's resume (parking's "OnResume", driving's "onResume").
bool IsBack(const std::string& name) {
    return name == "BackBtnFun" || name == "Close" || name == "OnPause" || name == "OnResume" || name == "onResume";
}

}  // namespace

bool BackButton::Press() {
    const auto drawn = engine::UiDrawOrder::Collect(engine::SceneManager::Get().loadedScenes());
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        engine::GameObject* object = *it;
        if (!IsBack(object->name())) continue;
        if (auto* button = object->GetComponent<engine::Button>(); button && button->Click()) return true;
    }
    return false;
}

}  // namespace frontend
