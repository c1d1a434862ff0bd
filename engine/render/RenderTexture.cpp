/*
 * Keeps the latest capture and blit, each replacing a pending one of its kind; MarkDrawn clears
 * both but not the count.
 */
#include "engine/render/RenderTexture.h"

#include <utility>

namespace engine {

void RenderTexture::RequestCapture(const CubeCapture& capture) {
    capture_ = capture;
    ++requests_;
}

void RenderTexture::RequestBlit(Blit blit) {
    blit_ = std::move(blit);
    ++requests_;
}

void RenderTexture::MarkDrawn() {
    capture_.reset();
    blit_.reset();
}

}  // namespace engine
