/*
 * Draws the 3D scenes with sun shadows, reflections, fog and particles. Prepare collects the
 * frame's items, brings the shadow map up to date and captures the reflection probes; Draw then
 * renders one camera from that same list, so Prepare has to come first. Probe faces and camera
 * views both go through DrawView, which culls and sorts the items and then draws opaque ones, sky,
 * translucent ones and particles in that order. The passes share GL state, so they set what they
 * rely on before drawing.
 */
#include "frontend/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "frontend/Frustum.h"
#include "frontend/GlApi.h"
#include "frontend/ParticleBatch.h"
#include "frontend/ShaderProgram.h"
#include "frontend/WorldShaders.h"

namespace frontend {
namespace {

// Slightly shorter than unit length, so it is normalised before the shaders and the sky get it.
constexpr engine::Vector3 kTowardSun{-0.42f, 0.78f, -0.46f};
constexpr engine::Vector3 kSunColour{0.9f, 0.84f, 0.72f};
constexpr engine::Vector3 kSkyAmbient{0.42f, 0.48f, 0.58f};
constexpr engine::Vector3 kGroundAmbient{0.3f, 0.28f, 0.25f};
constexpr float kFogDensity = 1.0f / 320;
constexpr float kShadowBias = 0.0015f;
constexpr float kPolygonOffsetFactor = 2;
constexpr float kPolygonOffsetUnits = 4;
// How far ahead of the main camera the shadowed box is centred, in metres.
constexpr float kShadowFocusAhead = 25;
// Meshes smaller than this on screen (their bounding sphere's radius, in
// pixels) are left out: a software rasteriser pays for each of their
// triangles, and a player would not miss a speck.
constexpr float kLeastPixelRadius = 1.5f;
constexpr int kShadowUnit = 1;
constexpr int kTextureUnit = 0;

void Set(ShaderProgram& shader, const char* name, engine::Vector3 v) {
    glUniform3f(shader.Uniform(name), v.x, v.y, v.z);
}

// Signed depth along the view direction, negative behind the eye; it measures metres only while
// forward has unit length.
float DistanceAlong(const CameraView& view, engine::Vector3 p) {
    return engine::Vector3::Dot(p - view.eye, view.forward);
}

}  // namespace

WorldRenderer::WorldRenderer()
    : depth_(std::make_unique<ShaderProgram>(WorldShaders::kDepthVertex, WorldShaders::kDepthFragment)) {
    const std::string place = WorldShaders::kPlaceVertex;
    // Indexed by the Coat values, so the order here has to match that enum. Textured programs
    // exist for the matte and glossy coats only, which makes a textured item ignore its checker.
    const std::string coats[kCoats] = {WorldShaders::kMatte, WorldShaders::kGloss, WorldShaders::kChecked};
    for (int coat = 0; coat < kCoats; ++coat)
        lit_[coat] = std::make_unique<ShaderProgram>(place + WorldShaders::kLitVertex,
                                                     coats[coat] + WorldShaders::kLitFragment);
    for (const bool glossy : {false, true})
        textured_[glossy] = std::make_unique<ShaderProgram>(
            place + WorldShaders::kTexturedVertex, coats[glossy ? kGlossy : kMatte] + WorldShaders::kTexturedFragment);
}

// Defined here, where ShaderProgram is a complete type, as the unique_ptr members need that to
// delete it.
WorldRenderer::~WorldRenderer() = default;

void WorldRenderer::Prepare(const std::vector<engine::Scene*>& scenes, const CameraView& mainView, float scale) {
    stats_ = {};
    list_.Gather(scenes, items_);
    still_.Apply(items_);
    engine::Vector3 focus = mainView.eye + mainView.forward * kShadowFocusAhead;
    // Looking down from high up, the focus is the ground under the view.
    if (mainView.forward.y < 0) {
        // Distance along the view to height 0. From 10 up with forward.y at -0.8 it is 12.5, and
        // the focus lies on the ground; at -0.2 it would be 50, so the usual 25 applies.
        const float toGround = mainView.eye.y / -mainView.forward.y;
        focus = mainView.eye + mainView.forward * std::min(toGround, kShadowFocusAhead);
    }
    GLint target = 0;
    // The shadow and probe passes bind framebuffers of their own, so the caller's binding is
    // remembered and put back at the end.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    // Shadows come before reflections because the probe faces are lit with this frame's shadow
    // map.
    DrawShadows(focus, scale);
    CaptureReflections(scenes);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
}

void WorldRenderer::CaptureReflections(const std::vector<engine::Scene*>& scenes) {
    const auto drawFace = [&](const CameraView& view, const engine::RenderTexture& probe) {
        DrawView(scenes, view, &probe);
    };
    for (const auto& item : items_)
        if (item.reflection) probes_.Capture(item.reflection, drawFace);
}

// Does the least work that keeps the map right: a full redraw, a scroll of the kept still geometry
// with only the uncovered strips drawn, a redraw of the movers alone, or nothing at all.
void WorldRenderer::DrawShadows(engine::Vector3 focus, float scale) {
    const bool resized = shadows_.Fit(scale);
    const ShadowBox box(focus, kTowardSun, shadows_.size());
    lightViewProjection_ = box.viewProjection();
    const ShadowCasters::Redraw redraw = casters_.Update(items_, lightViewProjection_, still_.version());
    // There is no earlier box on the first call, and then the missing shift forces a full redraw.
    std::optional<ShadowBox::Shift> shift = shadowBox_ ? box.ShiftFrom(*shadowBox_) : std::nullopt;
    const int size = shadows_.size();
    // A shift of the whole map size or more leaves no overlap to keep: on a 1024 map, moving 1024
    // texels uncovers everything.
    if (shift && (std::abs(shift->x) >= size || std::abs(shift->y) >= size)) shift.reset();
    const bool whole = resized || redraw.still || !shift;
    const bool scrolled = !whole && (shift->x != 0 || shift->y != 0);
    if (!whole && !scrolled && !redraw.movers) return;
    // Recorded only when the map is drawn, so the next shift is measured from what the map really
    // holds.
    shadowBox_ = box;
    // The map must not stay bound for sampling while it is drawn into.
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    // Both sides of a surface cast shadows, so the winding of a caster does not matter here.
    glDisable(GL_CULL_FACE);
    // Pushes the stored depths away from the light, which together with the shader's bias keeps
    // lit surfaces from shadowing themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kPolygonOffsetFactor, kPolygonOffsetUnits);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    depth_->Use();
    glUniformMatrix4fv(depth_->Uniform("lightViewProjection"), 1, GL_FALSE, lightViewProjection_.data());
    if (whole) {
        shadows_.Begin();
        DrawCasters(casters_.still());
        // Kept before the movers are drawn. Otherwise their shadows would be stored with the still
        // geometry and stay behind when they move on.
        shadows_.KeepStill();
    } else {
        const ShadowMap::Strips uncovered = shadows_.Restore(scrolled ? *shift : ShadowBox::Shift{});
        DrawStrips(uncovered);
        if (scrolled) shadows_.KeepStill();
    }
    DrawCasters(casters_.movers());
    // Left off, the colour mask would stop later passes from writing any colour.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// The still geometry where the scrolled map uncovered it, each strip drawn with what reaches into it.
void WorldRenderer::DrawStrips(const ShadowMap::Strips& uncovered) {
    for (std::size_t i = 0; i < uncovered.count; ++i) {
        const ShadowMap::Strip& strip = uncovered.strips[i];
        // The light's view narrowed to one strip selects the casters that can reach it, while the
        // scissor keeps them from touching the texels that were scrolled into place.
        const Frustum inside(ShadowMap::Narrowed(lightViewProjection_, strip, shadows_.size()));
        glEnable(GL_SCISSOR_TEST);
        glScissor(strip.x, strip.y, strip.width, strip.height);
        for (const auto* item : casters_.still())
            if (inside.Sees(*item)) DrawCaster(*item);
    }
    glDisable(GL_SCISSOR_TEST);
}

void WorldRenderer::DrawCasters(const std::vector<const DrawItem*>& casters) {
    for (const auto* item : casters) DrawCaster(*item);
}

void WorldRenderer::DrawCaster(const DrawItem& item) {
    glUniformMatrix4fv(depth_->Uniform("model"), 1, GL_FALSE, item.model.data());
    DrawMesh(item);
}

// Uniform values belong to a program, so these must be set again for each program a view uses. The
// program is left in use for the per-item uniforms that follow.
void WorldRenderer::SetFrameUniforms(ShaderProgram& shader, const CameraView& view) {
    shader.Use();
    glUniformMatrix4fv(shader.Uniform("viewProjection"), 1, GL_FALSE, view.viewProjection().data());
    glUniformMatrix4fv(shader.Uniform("lightViewProjection"), 1, GL_FALSE, lightViewProjection_.data());
    Set(shader, "towardSun", kTowardSun.Normalized());
    Set(shader, "sunColour", kSunColour);
    Set(shader, "skyAmbient", kSkyAmbient);
    Set(shader, "groundAmbient", kGroundAmbient);
    Set(shader, "fogColour", SkyPass::kHorizon);
    Set(shader, "eye", view.eye);
    glUniform1f(shader.Uniform("fogDensity"), kFogDensity);
    glUniform1f(shader.Uniform("shadowBias"), kShadowBias);
    glUniform1i(shader.Uniform("shadowMap"), kShadowUnit);
    glUniform1i(shader.Uniform("reflectionMap"), ReflectionProbes::kUnit);
    // The shadow map stays on its own unit, and the colour texture's unit is made active again
    // because BindTexture binds to whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadows_.texture());
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
}

WorldRenderer::Coat WorldRenderer::CoatOf(const DrawItem& item) {
    // A reflection wins over a checker, so an item with both is drawn glossy without the pattern.
    if (item.reflection) return kGlossy;
    return item.checker > 0 ? kChecked : kMatte;
}

// Items in the given order; a textured one switches to the textured program
// and back, which stays cheap while few items carry a texture.
void WorldRenderer::DrawItems(const std::vector<const DrawItem*>& items, const CameraView& view) {
    // Starts at null so that the first item always sets the frame uniforms; later ones do so only
    // on a change of program.
    ShaderProgram* current = nullptr;
    const engine::RenderTexture* bound = nullptr;
    probes_.Bind(nullptr);
    for (const auto* item : items) {
        const bool glossy = item->reflection != nullptr;
        ShaderProgram& shader = item->texture ? *textured_[glossy] : *lit_[CoatOf(*item)];
        if (&shader != current) SetFrameUniforms(shader, view);
        current = &shader;
        // Neighbouring items that share a probe bind it once. The null at the start matches the
        // unbinding above.
        if (item->reflection.get() != bound) {
            bound = item->reflection.get();
            probes_.Bind(bound);
        }
        glUniform1f(shader.Uniform("reflectivity"), item->reflectivity);
        glUniformMatrix4fv(shader.Uniform("model"), 1, GL_FALSE, item->model.data());
        glUniform4f(shader.Uniform("tint"), item->tint.r, item->tint.g, item->tint.b, item->tint.a);
        glUniform3f(shader.Uniform("emission"), item->emission.r, item->emission.g, item->emission.b);
        if (item->texture) BindTexture(shader, *item);
        if (&shader == lit_[kChecked].get()) glUniform1f(shader.Uniform("checkerSize"), item->checker);
        DrawMesh(*item);
    }
}

// Draws either a range of a shared batch or the item's own cached mesh. The counts include shadow
// and reflection draws, as the stats are zeroed in Prepare and not per view.
void WorldRenderer::DrawMesh(const DrawItem& item) {
    ++stats_.draws;
    if (item.batch) {
        stats_.triangles += item.count / 3;
        return item.batch->DrawRange(item.first, item.count);
    }
    const GpuMesh& mesh = meshes_.Get(*item.mesh);
    stats_.triangles += mesh.indexCount() / 3;
    mesh.Draw();
}

void WorldRenderer::BindTexture(ShaderProgram& shader, const DrawItem& item) {
    const engine::Mesh& mesh = **item.mesh;
    Set(shader, "boundsMin", mesh.boundsMin);
    Set(shader, "boundsMax", mesh.boundsMax);
    // Half a texel of one band in texture coordinates: a band 64 texels high gives 0.0078.
    glUniform1f(shader.Uniform("bandTexel"), 0.5f / static_cast<float>(item.texture->bandHeight()));
    glUniform1i(shader.Uniform("mainTexture"), kTextureUnit);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(item.texture));
}

void WorldRenderer::Draw(const std::vector<engine::Scene*>& scenes, const CameraView& view) {
    DrawView(scenes, view, nullptr);
}

// Items that reflect the probe given as without are left out. They would otherwise appear in their
// own reflection and sample the probe while it is being drawn.
void WorldRenderer::DrawView(const std::vector<engine::Scene*>& scenes, const CameraView& view,
                             const engine::RenderTexture* without) {
    const auto& r = view.viewport;
    const auto x = static_cast<GLint>(std::lround(r.x));
    const auto y = static_cast<GLint>(std::lround(r.y));
    const auto w = static_cast<GLsizei>(std::lround(r.width));
    const auto h = static_cast<GLsizei>(std::lround(r.height));
    glViewport(x, y, w, h);
    // glClear ignores the viewport, so without the scissor one view would wipe the rest of the
    // target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    // The horizon's colour is the sky below the horizon and the fog's far end.
    glClearColor(SkyPass::kHorizon.x, SkyPass::kHorizon.y, SkyPass::kHorizon.z, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const Frustum frustum(view.viewProjection());
    opaque_.clear();
    translucent_.clear();
    // The lists hold pointers into items_, which must therefore not change until the view is
    // drawn.
    for (const auto& item : items_)
        if (frustum.Sees(item) && (!without || item.reflection.get() != without) &&
            view.PixelRadius(item.centre, item.radius) >= kLeastPixelRadius)
            (item.transparent ? translucent_ : opaque_).push_back(&item);
    moving_.Apply(opaque_);
    // Nearest first, so hidden pixels fail the depth test before shading.
    // What casts no shadow is the ground and what lies flat on it: after
    // everything that stands on it, it is hidden where covered instead of
    // being shaded and painted over.
    std::sort(opaque_.begin(), opaque_.end(), [&](const DrawItem* a, const DrawItem* b) {
        if (a->castShadows != b->castShadows) return a->castShadows;
        // Compares the near side of the bounding spheres: a centre at 30 with radius 10 counts as
        // 20 and goes before a centre at 25 with radius 2, which counts as 23.
        return DistanceAlong(view, a->centre) - a->radius < DistanceAlong(view, b->centre) - b->radius;
    });
    // Farthest first, since blending needs what lies behind a surface to be in the picture
    // already.
    std::sort(translucent_.begin(), translucent_.end(), [&](const DrawItem* a, const DrawItem* b) {
        return DistanceAlong(view, a->centre) > DistanceAlong(view, b->centre);
    });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Outward faces wind clockwise on screen in a left-handed world; a mirror turns them.
    glFrontFace(view.mirrored ? GL_CCW : GL_CW);
    DrawItems(opaque_, view);
    // The sky has to be there before the translucent items, which blend over it.
    sky_.Draw(view.viewProjection(), kTowardSun.Normalized(), kSunColour);

    glEnable(GL_BLEND);
    // The alpha factors keep the target's alpha as it is, so see-through surfaces do not make the
    // finished picture transparent.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    DrawItems(translucent_, view);
    ShaderProgram& matte = *lit_[kMatte];
    SetFrameUniforms(matte, view);

    // Built anew for each view, as the result depends on the camera. The matte program draws it
    // with a white tint and no emission, so no values from the last item carry over.
    const engine::Mesh sprites = ParticleBatch::Build(scenes, view);
    if (!sprites.indices.empty()) {
        particles_.Upload(sprites, true);
        glUniformMatrix4fv(matte.Uniform("model"), 1, GL_FALSE, Matrix4{}.data());
        glUniform4f(matte.Uniform("tint"), 1, 1, 1, 1);
        glUniform3f(matte.Uniform("emission"), 0, 0, 0);
        particles_.Draw();
    }
    // Leaves depth test, culling and scissor off and no vertex array bound, so this view's
    // settings do not leak into what is drawn next.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace frontend
