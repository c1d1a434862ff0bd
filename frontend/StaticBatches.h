#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "frontend/BakedVertex.h"
#include "frontend/DrawList.h"
#include "frontend/GpuMesh.h"

namespace frontend {

// The world's still geometry merged into one GPU buffer in world space, cut
// into ground cells so that a view or the shadow map draws only the cells it
// sees: an item falls in the cell of its centre, one larger than a cell (the
// ground, the scenery around a lot) is cut up triangle by triangle. An
// opaque, untextured item joins the merge once it has been drawn unchanged
// (mesh, pose, colour) for kSettleFrames frames; when a merged item moves,
// changes or goes, or a new one settles, the merge is rebuilt. What moves
// stays one draw per object, and so does a merged item once it has moved or
// changed: a lamp that blinks would otherwise rebuild the merge each time.
class StaticBatches {
public:
    // Takes the merged items out of `items` and adds one item per cell and
    // look (emission, shadow casting, checker) in their place.
    void Apply(std::vector<DrawItem>& items);
    // Changes whenever the merged geometry is rebuilt.
    std::uint64_t version() const { return version_; }

    static constexpr int kSettleFrames = 30;
    static constexpr float kCellSize = 64;

private:
    struct Member {
        // Held so that the mesh's address cannot be reused while it is tracked.
        std::shared_ptr<const engine::Mesh> mesh;
        Matrix4 model;
        engine::Color tint;
        engine::Color emission;
        bool castShadows = true;
        float checker = 0;
        engine::Vector3 centre;
        float radius = 0;
        // The lowest height it reaches.
        float bottom = 0;
        int stillFrames = 0;
        long long seen = 0;
        // Its place in this frame's list: the merge keeps the list's order.
        std::size_t order = 0;
        bool merged = false;
        bool restless = false;

        bool Same(const DrawItem& item) const;
    };

    struct Triangle {
        std::uint64_t key;  // look and cell
        const Member* member;
        std::size_t first;  // its first index in the member's mesh
    };

    // Whether a known item moved or changed.
    bool Track(const DrawItem& item, std::size_t order);
    void Rebuild();
    // The merged members' triangles by look and cell, lowest members last
    // and in the list's order within a cell.
    void SortTriangles();
    // Appends the triangles from `t` on that share its key to the merged mesh
    // as one cell of `look`; returns where the next cell starts.
    std::size_t AddCell(std::size_t t, const BakedLook& look);

    using Members = std::unordered_map<const void*, Member>;
    Members members_;
    std::vector<Members::node_type> spare_;
    GpuMesh merged_;
    std::vector<BakedLook> looks_;
    std::vector<Triangle> triangles_;
    engine::Mesh mesh_;
    // Where the member being merged has each of its vertices in the merge.
    std::vector<std::uint32_t> baked_;
    std::vector<DrawItem> cells_;
    long long frame_ = 0;
    std::uint64_t version_ = 0;
    bool dirty_ = false;
};

}  // namespace frontend
