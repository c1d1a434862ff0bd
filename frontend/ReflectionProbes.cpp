/*
 * Keeps a GL cube texture per cube render target and redraws the faces a pending capture asks for.
 * Capture fetches or makes the target's Probe, attaches one face after another to its framebuffer
 * and hands the matching FaceView to the caller's draw function; Bind later puts the texture on
 * the reflection unit. A GL context must be current from constructor to destructor.
 */
#include "frontend/ReflectionProbes.h"

#include <algorithm>
#include <array>

#include "engine/render/RenderTexture.h"
#include "frontend/GlApi.h"

namespace frontend {
namespace {

constexpr float kFaceDegrees = 90;

// Per face: the world axes that GL's cube lookup maps to the face's s and t
// (left to right, bottom to top of the drawn picture) and its major axis.
struct FaceAxes {
    engine::Vector3 s;
    engine::Vector3 t;
    engine::Vector3 major;
};
// Indexed by face in the order of GL's face enumerants, which count up from
// GL_TEXTURE_CUBE_MAP_POSITIVE_X, so the rows must not be reordered. In each row, s cross t is the
// negated major axis.
constexpr std::array<FaceAxes, ReflectionProbes::kFaces> kFaceAxes{{
    {{0, 0, -1}, {0, -1, 0}, {1, 0, 0}},
    {{0, 0, 1}, {0, -1, 0}, {-1, 0, 0}},
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
    {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
    {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
}};

// Only level 0 is allocated, while GL's default minifying filter wants mipmaps: without GL_LINEAR
// the cube would be incomplete.
void SetCubeParameters() {
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
}

// GL wants all six faces square and of one size. Null pixels reserve the storage without filling
// it.
void AllocateFaces(int size, const void* pixels) {
    for (int face = 0; face < ReflectionProbes::kFaces; ++face)
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face), 0, GL_RGBA8, size, size, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels);
}

}  // namespace

ReflectionProbes::ReflectionProbes() {
    const std::array<unsigned char, 4> black{0, 0, 0, 255};
    glGenTextures(1, &black_);
    glBindTexture(GL_TEXTURE_CUBE_MAP, black_);
    AllocateFaces(1, black.data());
    SetCubeParameters();
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
}

ReflectionProbes::~ReflectionProbes() { glDeleteTextures(1, &black_); }

void ReflectionProbes::Release(Probe& probe) {
    glDeleteFramebuffers(1, &probe.framebuffer);
    glDeleteRenderbuffers(1, &probe.depth);
    glDeleteTextures(1, &probe.texture);
}

// Attaches no colour here, because Capture picks the face. One depth buffer serves all six, as
// they are drawn in turn, and it must have the faces' size.
ReflectionProbes::Probe ReflectionProbes::Make(const engine::RenderTexture& target) {
    Probe probe;
    const int size = std::max(1, target.width());
    glGenTextures(1, &probe.texture);
    glBindTexture(GL_TEXTURE_CUBE_MAP, probe.texture);
    AllocateFaces(size, nullptr);
    SetCubeParameters();
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    glGenRenderbuffers(1, &probe.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, probe.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size, size);
    glGenFramebuffers(1, &probe.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, probe.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, probe.depth);
    return probe;
}

CameraView ReflectionProbes::FaceView(engine::Vector3 eye, int face, int size, float nearPlane, float farPlane) {
    const FaceAxes& axes = kFaceAxes[static_cast<std::size_t>(face)];
    CameraView view;
    view.viewport = {0, 0, static_cast<float>(size), static_cast<float>(size)};
    view.eye = eye;
    view.forward = axes.major;
    view.right = axes.s;
    view.up = axes.t;
    // Rows: s, t and the negated major axis, so eye space looks down -z.
    const engine::Vector3 rows[] = {axes.s, axes.t, axes.major * -1.0f};
    Matrix4 m;
    for (int row = 0; row < 3; ++row) {
        const engine::Vector3& axis = rows[row];
        m.at(row, 0) = axis.x;
        m.at(row, 1) = axis.y;
        m.at(row, 2) = axis.z;
        // Moves the eye to the origin. For face 0 and eye (2, 3, 4) the column is (4, 3, 2), so a
        // point at (5, 3, 4) lands at z = -5 + 2 = -3, three units ahead.
        m.at(row, 3) = -engine::Vector3::Dot(axis, eye);
    }
    view.view = m;
    view.farPlane = farPlane;
    view.projection = Matrix4::Perspective(kFaceDegrees, 1, nearPlane, farPlane);
    view.mirrored = true;
    return view;
}

void ReflectionProbes::Capture(const std::shared_ptr<engine::RenderTexture>& target, const DrawFace& draw) {
    const auto& pending = target->pendingCapture();
    if (!pending || target->dimension != engine::RenderTexture::Dimension::Cube) return;
    const engine::RenderTexture::CubeCapture request = *pending;
    const Probe& probe = probes_.Get(target, Make);
    // Still bound on return, so the caller binds its own target again before drawing on.
    glBindFramebuffer(GL_FRAMEBUFFER, probe.framebuffer);
    const int size = std::max(1, target->width());
    for (int face = 0; face < kFaces; ++face) {
        // A mask of 5 draws faces 0 and 2, +x and +y; the others are left as they were.
        if ((request.faceMask & (1 << face)) == 0) continue;
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                               GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face), probe.texture, 0);
        draw(FaceView(request.eye, face, size, request.nearClip, request.farClip), *target);
    }
    target->MarkDrawn();
}

void ReflectionProbes::Bind(const engine::RenderTexture* target) const {
    const Probe* probe = probes_.Find(target);
    glActiveTexture(GL_TEXTURE0 + kUnit);
    glBindTexture(GL_TEXTURE_CUBE_MAP, probe ? probe->texture : black_);
    // Back to unit 0, so that later glBindTexture calls do not land on kUnit.
    glActiveTexture(GL_TEXTURE0);
}

void ReflectionProbes::EndFrame() { probes_.ReleaseExpired(); }

}  // namespace frontend
