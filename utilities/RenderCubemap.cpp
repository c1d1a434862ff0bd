/*
 * Makes the cube map once, and turns however many refresh requests arrive before LateUpdate into a
 * single capture request.
 */
#include "utilities/RenderCubemap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace utilities {

void RenderCubemap::Initialize() {
    if (cubemap) return;
    cubemap = std::make_shared<engine::RenderTexture>(resolution, resolution, kDepthBits);
    cubemap->dimension = engine::RenderTexture::Dimension::Cube;
}

void RenderCubemap::LateUpdate() {
    const auto* camera = gameObject().GetComponent<engine::Camera>();
    // The request is cleared only when camera and map both exist; until then it stays pending.
    if (!due_ || !camera || !cubemap) return;
    due_ = false;
    cubemap->RequestCapture(
        {transform().position(), camera->nearClipPlane, camera->farClipPlane, engine::RenderTexture::kAllFaces});
}

}  // namespace utilities
