#pragma once

#include "engine/render/Mesh.h"

namespace frontend {

// A mesh's vertices and indices in GL buffers with the vertex layout the
// world shaders read (position, normal, colour). Upload replaces the data.
class GpuMesh {
public:
    GpuMesh();
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Upload(const engine::Mesh& mesh, bool everyFrame = false);
    void Draw() const;
    // `count` indices from index `first`.
    void DrawRange(int first, int count) const;
    int indexCount() const { return indexCount_; }

private:
    unsigned vao_ = 0;
    unsigned vertices_ = 0;
    unsigned indices_ = 0;
    int indexCount_ = 0;
};

}  // namespace frontend
