#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "frontend/CameraView.h"
#include "frontend/DrawList.h"
#include "frontend/GpuMesh.h"
#include "frontend/MeshCache.h"
#include "frontend/MovingBatches.h"
#include "frontend/ReflectionProbes.h"
#include "frontend/ShadowCasters.h"
#include "frontend/ShadowMap.h"
#include "frontend/SkyPass.h"
#include "frontend/StaticBatches.h"
#include "frontend/TextureCache.h"
#include "frontend/WorldStats.h"

namespace engine {
class Scene;
}

namespace frontend {

class ShaderProgram;

// Draws the 3D world of the loaded scenes through cameras, in GL. Prepare
// gathers the frame's meshes once, merges the still ones (StaticBatches) and
// brings the sun's shadow map around the main view up to date: the still
// geometry kept from frame to frame (scrolled as the box moves, only the
// uncovered strips drawn), what moves drawn over it when it changed; each Draw then renders one view into its viewport of the bound
// canvas: opaque meshes front to back (lit by the sun and the sky, shadowed,
// fogged; textured ones by a program of their own), the sky behind them
// (SkyPass), then translucent meshes back to front and
// the particles. Meshes outside a view's frustum, or too small in it to be
// seen, are skipped; the small ones that move share a draw (MovingBatches). Cube maps that
// reflective materials mirror are filmed in Prepare when the engine asks,
// without the meshes that mirror them.
class WorldRenderer {
public:
    WorldRenderer();
    ~WorldRenderer();

    // `scale`: the picture's share of full resolution, which the shadow map follows.
    void Prepare(const std::vector<engine::Scene*>& scenes, const CameraView& mainView, float scale);
    void Draw(const std::vector<engine::Scene*>& scenes, const CameraView& view);
    const WorldStats& stats() const { return stats_; }
    // Ends the frame for the mesh cache.
    void Finish() {
        meshes_.EndFrame();
        textures_.EndFrame();
        probes_.EndFrame();
        moving_.EndFrame();
    }

private:
    // How a lit mesh's surface is finished: a reflective one mirrors its cube map.
    enum Coat { kMatte, kGlossy, kChecked, kCoats };
    static Coat CoatOf(const DrawItem& item);

    void DrawShadows(engine::Vector3 focus, float scale);
    void DrawStrips(const ShadowMap::Strips& uncovered);
    void DrawCasters(const std::vector<const DrawItem*>& casters);
    void DrawCaster(const DrawItem& item);
    void CaptureReflections(const std::vector<engine::Scene*>& scenes);
    // One view, leaving out the meshes that mirror `without`, if given.
    void DrawView(const std::vector<engine::Scene*>& scenes, const CameraView& view,
                  const engine::RenderTexture* without);
    void DrawItems(const std::vector<const DrawItem*>& items, const CameraView& view);
    void DrawMesh(const DrawItem& item);
    void BindTexture(ShaderProgram& shader, const DrawItem& item);
    void SetFrameUniforms(ShaderProgram& shader, const CameraView& view);

    DrawList list_;
    MeshCache meshes_;
    TextureCache textures_;
    StaticBatches still_;
    MovingBatches moving_;
    ShadowMap shadows_;
    ShadowCasters casters_;
    // Where the map was drawn last.
    std::optional<ShadowBox> shadowBox_;
    ReflectionProbes probes_;
    // The lit programs by coat, the textured ones by whether the mesh is glossy.
    std::unique_ptr<ShaderProgram> lit_[kCoats];
    std::unique_ptr<ShaderProgram> textured_[2];
    std::unique_ptr<ShaderProgram> depth_;
    SkyPass sky_;
    GpuMesh particles_;
    std::vector<DrawItem> items_;
    std::vector<const DrawItem*> opaque_;
    std::vector<const DrawItem*> translucent_;
    Matrix4 lightViewProjection_;
    WorldStats stats_;
};

}  // namespace frontend
