#pragma once

#include <optional>

#include "engine/core/Vector3.h"
#include "frontend/Matrix4.h"

namespace frontend {

// Where the sun's depth map lies: a box around a focus, seen from the sun,
// placed on a grid in the sun's own axes, across in whole steps of texels and
// along the light in steps of metres. A box that moved across only holds the
// same depths, its texels shifted by whole texels, so the still geometry
// drawn into it stays valid: the map scrolls and only the strip uncovered at
// its edge is drawn again. The grid's steps keep shadow edges from crawling
// as the camera moves and let most frames keep the box where it was.
class ShadowBox {
public:
    static constexpr float kHalfExtent = 45;  // metres around the focus
    static constexpr float kSunDistance = 150;
    // How far the box moves across at a time, in texels of its map.
    static constexpr int kStepTexels = 16;
    // How far it moves along the light at a time: the depths then all change.
    static constexpr float kDepthStep = 20;

    ShadowBox() = default;
    // The box on the grid nearest `focus`, for a map of `size` texels a side.
    ShadowBox(engine::Vector3 focus, engine::Vector3 towardSun, int size);

    const Matrix4& viewProjection() const { return viewProjection_; }
    // How many texels the map's contents move by to go from `earlier` to this
    // box (a texel at (x, y) in the earlier map is at (x - dx, y - dy) here);
    // none when the depths differ or the maps are not alike.
    struct Shift {
        int x = 0;
        int y = 0;
    };
    std::optional<Shift> ShiftFrom(const ShadowBox& earlier) const;

private:
    int size_ = 0;
    int across_ = 0;
    int up_ = 0;
    int along_ = 0;
    Matrix4 viewProjection_;
};

}  // namespace frontend
