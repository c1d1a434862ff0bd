#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "frontend/BakedVertex.h"
#include "frontend/DrawList.h"
#include "frontend/GpuMesh.h"

namespace frontend {

// Small meshes that move (spinning coins, cars driving by) drawn together: a
// view's small moving meshes of one look are posed into world space on the
// CPU and drawn from one buffer filled this frame. A software rasteriser pays
// more for a draw than for posing a few hundred vertices. What stands still
// keeps its place in the draw order, which faces that lie on one another rely on.
class MovingBatches {
public:
    // Meshes of more vertices keep a draw of their own.
    static constexpr std::size_t kMostVertices = 1024;

    // Replaces the small moving meshes among `items` by one item per look. Each call of a frame (one a view)
    // fills buffers of its own.
    void Apply(std::vector<const DrawItem*>& items);
    // The next frame's calls refill the buffers from the first.
    void EndFrame() { used_ = 0; }

private:
    struct Batch {
        BakedLook look;
        engine::Mesh mesh;
        GpuMesh gpu;
        DrawItem item;
    };

    static bool Fits(const DrawItem& item);
    Batch& Open(const BakedLook& look);
    static void Add(Batch& batch, const DrawItem& item);
    static void Close(Batch& batch);

    std::vector<std::unique_ptr<Batch>> batches_;
    std::size_t used_ = 0;
    // The batches the current call fills, one a look.
    std::vector<Batch*> open_;
};

}  // namespace frontend
