#pragma once

namespace frontend {

// What the world cost the rasteriser in the last frame, over every view and
// the shadow map: GL draws and the triangles sent to them.
struct WorldStats {
    int draws = 0;
    int triangles = 0;
};

}  // namespace frontend
