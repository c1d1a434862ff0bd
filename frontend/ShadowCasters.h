#pragma once

#include <cstdint>
#include <vector>

#include "frontend/DrawList.h"
#include "frontend/Matrix4.h"

namespace frontend {

// What the sun's depth map holds: the casters inside its box, apart as the
// merged still geometry, kept in the map from frame to frame, and the rest,
// drawn over it again whenever one of them moved, came or went or the box
// moved. A parked bus in a still lot costs no shadow pass, and traffic costs
// only the traffic.
class ShadowCasters {
public:
    struct Redraw {
        bool still = false;   // the merged still geometry was rebuilt (or this is the first frame)
        bool movers = false;  // a mover or the box changed
    };

    // Gathers this frame's casters; says what of the map must be drawn again.
    Redraw Update(const std::vector<DrawItem>& items, const Matrix4& lightViewProjection, std::uint64_t stillVersion);
    const std::vector<const DrawItem*>& still() const { return still_; }
    const std::vector<const DrawItem*>& movers() const { return movers_; }

private:
    struct Caster {
        const void* mesh = nullptr;
        Matrix4 model;

        bool operator==(const Caster& o) const { return mesh == o.mesh && model.m == o.model.m; }
    };

    std::vector<const DrawItem*> still_;
    std::vector<const DrawItem*> movers_;
    std::vector<Caster> seen_;
    std::vector<Caster> last_;
    Matrix4 lastLight_;
    std::uint64_t lastStill_ = 0;
    bool drawn_ = false;
};

}  // namespace frontend
