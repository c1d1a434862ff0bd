#pragma once

#include <cstdint>
#include <vector>

#include "frontend/DrawList.h"
#include "frontend/Matrix4.h"

namespace frontend {

// What the sun's depth map holds: the casters inside its box. The map is
// drawn again only when the box or a caster in it changed (one moved, came,
// went, or the merged still geometry was rebuilt); a parked bus in a still
// lot costs no shadow pass.
class ShadowCasters {
public:
    // Gathers this frame's casters; true when the map must be drawn again.
    bool Update(const std::vector<DrawItem>& items, const Matrix4& lightViewProjection, std::uint64_t stillVersion);
    const std::vector<const DrawItem*>& casters() const { return casters_; }

private:
    struct Caster {
        const void* mesh = nullptr;
        int first = 0;
        Matrix4 model;

        bool operator==(const Caster& o) const { return mesh == o.mesh && first == o.first && model.m == o.model.m; }
    };

    std::vector<const DrawItem*> casters_;
    std::vector<Caster> seen_;
    std::vector<Caster> last_;
    Matrix4 lastLight_;
    std::uint64_t lastStill_ = 0;
    bool drawn_ = false;
};

}  // namespace frontend
