#include "frontend/ShadowMap.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "frontend/GlApi.h"

namespace frontend {
namespace {

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
constexpr float kNear = 1;
constexpr float kFar = 2 * ShadowMap::kSunDistance;

}  // namespace

ShadowMap::ShadowMap() {
    glGenTextures(1, &texture_);
    Allocate();
    // One comparison per pixel: filtering would cost four on a software rasteriser.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    glDrawBuffers(0, nullptr);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the shadow framebuffer is incomplete");
}

void ShadowMap::Allocate() {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
}

bool ShadowMap::Fit(float scale) {
    const int size = static_cast<int>(std::lround(kSize * scale));
    if (size == size_) return false;
    size_ = size;
    Allocate();
    return true;
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void ShadowMap::Begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

Matrix4 ShadowMap::ViewProjection(engine::Vector3 focus, engine::Vector3 towardSun, int size) {
    const engine::Vector3 look = -towardSun.Normalized();
    // Whole texels of the map, so shadow edges do not crawl as the camera moves.
    const float texel = 2 * kHalfExtent / static_cast<float>(size);
    const engine::Vector3 snapped{std::round(focus.x / texel) * texel, std::round(focus.y / texel) * texel,
                                  std::round(focus.z / texel) * texel};
    const engine::Quaternion rotation =
        engine::Quaternion::Euler(std::asin(-look.y) * kDegrees, std::atan2(look.x, look.z) * kDegrees, 0);
    const Matrix4 view = Matrix4::View(snapped - look * kSunDistance, rotation);
    return Matrix4::Orthographic(kHalfExtent, kHalfExtent, kNear, kFar) * view;
}

}  // namespace frontend
