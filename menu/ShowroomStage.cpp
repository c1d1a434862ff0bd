#include "menu/ShowroomStage.h"

namespace menu {

void ShowroomStage::LateUpdate() {
    if (camera) camera->SetEnabled(panel && panel->activeInHierarchy());
    const engine::GameObject* standing = nullptr;
    for (const auto& model : models)
        if (model && model->activeSelf()) standing = model.get();
    if (standing == shown_) return;
    shown_ = standing;
    // An empty platform between two buses is not worth filming.
    if (standing && reflections) reflections->Refresh();
}

}  // namespace menu
