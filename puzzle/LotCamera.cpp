/*
 * Fits the current lot's frame into the portrait view again after each frame's updates, so a newly
 * placed lot is picked up without any call. With no manager, level or frame the camera stays where
 * it was.
 */
#include "puzzle/LotCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "puzzle/LevelInfo.h"
#include "puzzle/LevelManager.h"
#include "puzzle/LotFrame.h"

namespace puzzle {
namespace {

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

}  // namespace

void LotCamera::Awake() {
    if (auto* camera = gameObject().GetComponent<engine::Camera>()) camera->fieldOfView = kFieldOfView;
    transform().SetRotation(engine::Quaternion::Euler(kPitchDegrees, 0, 0));
}

void LotCamera::LateUpdate() {
    const auto* manager = LevelManager::instance.get();
    const auto* level = manager ? manager->CurrentLevel.get() : nullptr;
    const auto* frame = level ? level->gameObject().GetComponent<LotFrame>() : nullptr;
    if (!frame) return;
    const float tanY = std::tan(kFieldOfView / 2 / kDegrees);
    const float tanX = tanY * engine::Canvas::kPortraitSize.x / engine::Canvas::kPortraitSize.y;
    const float pitch = kPitchDegrees / kDegrees;
    // Width and depth each ask for a distance, and the larger one fits both; depth is
    // foreshortened by the tilt. With half sizes 6 and 8 on a 720×1280 canvas, width needs about
    // 29.3 and depth 19.4, so the camera stands about 31.7 away.
    const float distance =
        kMargin * std::max(frame->halfWidth / tanX, frame->halfDepth * std::sin(pitch) / tanY);
    const auto rotation = engine::Quaternion::Euler(kPitchDegrees, 0, 0);
    transform().SetRotation(rotation);
    transform().SetPosition(level->transform().position() - rotation * engine::Vector3::forward() * distance);
}

}  // namespace puzzle
