/*
 * Requests a new blit on each update while a target is set.
 */
#include "utilities/RenderToImage.h"

#include "engine/render/RenderTexture.h"

namespace utilities {

void RenderToImage::Update() {
    if (RTex) RTex->RequestBlit({tex, mat});
}

}  // namespace utilities
