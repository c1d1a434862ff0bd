#include "menu/ShowroomStage.h"

namespace menu {

void ShowroomStage::LateUpdate() {
    if (camera) camera->SetEnabled(panel && panel->activeInHierarchy());
}

}  // namespace menu
