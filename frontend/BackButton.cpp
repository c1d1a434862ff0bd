#include "frontend/BackButton.h"

#include <ranges>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDrawOrder.h"

namespace frontend {

bool BackButton::Press() {
    const auto drawn = engine::UiDrawOrder::Collect(engine::SceneManager::Get().loadedScenes());
    for (auto* object : drawn | std::views::reverse) {
        const auto& name = object->name();
        if (name != "BackBtnFun" && !name.starts_with("Pause")) continue;
        if (auto* button = object->GetComponent<engine::Button>(); button && button->Click()) return true;
    }
    return false;
}

}  // namespace frontend
