/*
 * Frames the current lot by projecting the corners of its ground rectangle to canvas pixels and
 * correcting the camera until they fit the free band. The work starts afresh on each LateUpdate,
 * so a newly placed lot is picked up without any notice. It reads the lot through
 * LevelManager::CurrentLevel and the size from the lot's LotFrame.
 */
#include "puzzle/LotCamera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "puzzle/CameraRay.h"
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

// Starts from the distance that fits the lot's width and refines it with
// the picture's own corners: slid north or south to sit in the middle of
// the free band, and backed away until it fits the band.
void LotCamera::LateUpdate() {
    const auto* manager = LevelManager::instance.get();
    const auto* level = manager ? manager->CurrentLevel.get() : nullptr;
    const auto* frame = level ? level->gameObject().GetComponent<LotFrame>() : nullptr;
    const auto* camera = gameObject().GetComponent<engine::Camera>();
    // Until a lot with a frame has been placed, the camera stays where it is.
    if (!frame || !camera) return;
    const float tanY = std::tan(kFieldOfView / 2 / kDegrees);
    const float tanX = tanY * engine::Canvas::kPortraitSize.x / engine::Canvas::kPortraitSize.y;
    const auto rotation = engine::Quaternion::Euler(kPitchDegrees, 0, 0);
    transform().SetRotation(rotation);
    const engine::Vector3 centre = level->transform().position();
    // The exit may reach further north than the lot itself, so the farther of the two sets the
    // northern corners.
    const float north = std::max(frame->halfDepth, frame->exitNorth);
    const std::array<engine::Vector3, 4> corners{centre + engine::Vector3{-frame->halfWidth, 0, -frame->halfDepth},
                                                 centre + engine::Vector3{frame->halfWidth, 0, -frame->halfDepth},
                                                 centre + engine::Vector3{-frame->halfWidth, 0, north},
                                                 centre + engine::Vector3{frame->halfWidth, 0, north}};
    float distance = kMargin * frame->halfWidth / tanX;
    float shift = 0;
    const float bandHeight = kPictureTop - kPictureBottom;
    for (int step = 0; step < kFitSteps; ++step) {
        // Backs away from the shifted centre along the view direction, using the shift and
        // distance worked out in the step before.
        transform().SetPosition(centre + engine::Vector3{0, 0, shift} -
                                rotation * engine::Vector3::forward() * distance);
        engine::Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        engine::Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        for (const auto& corner : corners) {
            const auto p = CameraRay::ToScreen(*camera, corner, engine::Canvas::kPortraitSize);
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        const float tall = high.y - low.y;
        // Corners without any height on screen would make the next line divide by zero.
        if (tall <= 0) return;
        // Turns a pixel offset into ground units. The band's middle is 605: a picture centred at
        // 705, 500 pixels tall and covering 40 units, moves the camera 8 units north, which lowers
        // the lot on screen.
        shift += ((high.y + low.y) / 2 - (kPictureTop + kPictureBottom) / 2) * (north + frame->halfDepth) / tall;
        // The tighter of width and height decides. The distance settles where that share is 1 /
        // 1.08, about 0.93; a smaller share brings the camera closer.
        distance *= kMargin * std::max((high.x - low.x) / engine::Canvas::kPortraitSize.x, tall / bandHeight);
    }
}

}  // namespace puzzle
