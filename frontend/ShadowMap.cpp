/*
 * Keeps two depth textures of one size: the live map that is sampled, and a copy of the still
 * geometry. A full redraw goes Begin, still geometry, KeepStill, movers; a later frame can go
 * Restore, still geometry in the uncovered strips, movers. KeepStill must run before movers are
 * drawn, or they would be baked into the copy.
 */
#include "frontend/ShadowMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "frontend/GlApi.h"

namespace frontend {
namespace {

void MakeLayer(unsigned& framebuffer, unsigned& texture) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // One comparison per pixel: filtering would cost four on a software rasteriser.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes the texture answer a shadow sampler with a comparison: lit where the given depth is
    // less than or equal to the stored one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer);
}

void Attach(unsigned framebuffer, unsigned texture) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    // There is no colour attachment, so drawing and reading colour are switched off; desktop GL
    // 3.3 would otherwise call the framebuffer incomplete.
    glDrawBuffers(0, nullptr);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the shadow framebuffer is incomplete");
}

// Depth copies are plain copies only where nothing clips them.
void Blit(unsigned from, unsigned to, int x, int y, int width, int height, int dx, int dy) {
    // The scissor test applies to blits as well as draws.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Content moves by minus the shift. GL allows depth blits only with GL_NEAREST and matching
    // depth formats, which both layers have.
    glBlitFramebuffer(x, y, x + width, y + height, x - dx, y - dy, x - dx + width, y - dy + height, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace

ShadowMap::ShadowMap() {
    MakeLayer(live_.framebuffer, live_.texture);
    MakeLayer(still_.framebuffer, still_.texture);
    Allocate();
}

void ShadowMap::Allocate() {
    for (const Layer* layer : {&live_, &still_}) {
        glBindTexture(GL_TEXTURE_2D, layer->texture);
        // Gives the texture new storage with undefined contents, hence the warning that Fit's true
        // carries.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                     nullptr);
        Attach(layer->framebuffer, layer->texture);
    }
}

bool ShadowMap::Fit(float scale) {
    // A scale of 0.5 gives 512 texels; scales that round to the current size keep the maps and
    // their contents.
    const int size = static_cast<int>(std::lround(kSize * scale));
    if (size == size_) return false;
    size_ = size;
    Allocate();
    return true;
}

ShadowMap::~ShadowMap() {
    for (Layer* layer : {&live_, &still_}) {
        glDeleteFramebuffers(1, &layer->framebuffer);
        glDeleteTextures(1, &layer->texture);
    }
}

void ShadowMap::Begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, live_.framebuffer);
    glViewport(0, 0, size_, size_);
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the depth mask, so depth writes must be on when this is called.
    glClear(GL_DEPTH_BUFFER_BIT);
}

ShadowMap::Strips ShadowMap::Restore(ShadowBox::Shift shift) {
    // The part of the still copy that stays inside the moved box.
    const int x = std::max(0, shift.x);
    const int y = std::max(0, shift.y);
    Blit(still_.framebuffer, live_.framebuffer, x, y, size_ - std::abs(shift.x), size_ - std::abs(shift.y), shift.x,
         shift.y);
    // Blit leaves the still copy bound for reading; this binds the live map for both reading and
    // drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, live_.framebuffer);
    glViewport(0, 0, size_, size_);
    Strips uncovered;
    // A positive shift uncovers the far edge, a negative one the near edge: 16 gives x 1008, width
    // 16. When both axes shift, the two strips overlap in a corner.
    if (shift.x != 0)
        uncovered.strips[uncovered.count++] = {shift.x > 0 ? size_ - shift.x : 0, 0, std::abs(shift.x), size_};
    if (shift.y != 0)
        uncovered.strips[uncovered.count++] = {0, shift.y > 0 ? size_ - shift.y : 0, size_, std::abs(shift.y)};
    glEnable(GL_SCISSOR_TEST);
    for (std::size_t i = 0; i < uncovered.count; ++i) {
        const Strip& strip = uncovered.strips[i];
        glScissor(strip.x, strip.y, strip.width, strip.height);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    return uncovered;
}

Matrix4 ShadowMap::Narrowed(const Matrix4& viewProjection, const Strip& strip, int size) {
    // The strip's edges in the clip square, then a stretch of that span to the whole square.
    const auto clip = [size](int texels) { return 2 * static_cast<float>(texels) / static_cast<float>(size) - 1; };
    const float x0 = clip(strip.x), x1 = clip(strip.x + strip.width);
    const float y0 = clip(strip.y), y1 = clip(strip.y + strip.height);
    Matrix4 stretch;
    // For x 1008, width 16 of 1024, the span 0.96875 to 1 gets scale 64 and offset -63, which maps
    // it to -1 and 1.
    stretch.at(0, 0) = 2 / (x1 - x0);
    stretch.at(0, 3) = -(x1 + x0) / (x1 - x0);
    stretch.at(1, 1) = 2 / (y1 - y0);
    stretch.at(1, 3) = -(y1 + y0) / (y1 - y0);
    return stretch * viewProjection;
}

void ShadowMap::KeepStill() {
    Blit(live_.framebuffer, still_.framebuffer, 0, 0, size_, size_, 0, 0);
    // Makes the live map the target again, so movers drawn next do not land in the still copy.
    glBindFramebuffer(GL_FRAMEBUFFER, live_.framebuffer);
}

}  // namespace frontend
