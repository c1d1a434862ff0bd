/*
 * Scales the turn by frame time, so its speed does not depend on the frame rate, and sets the
 * camera after the frame's updates; a missing panel counts as closed.
 */
#include "menu/ShowroomStage.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace menu {

void ShowroomStage::Update() {
    if (!platform) return;
    platform->transform().Rotate({0, kDegreesPerSecond * engine::Time::Get().deltaTime(), 0});
}

void ShowroomStage::LateUpdate() {
    if (camera) camera->SetEnabled(panel && panel->activeInHierarchy());
}

}  // namespace menu
