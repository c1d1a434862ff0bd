#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/MeshBuilder.h"

namespace engine {

// Road-works barriers filling the box of `size` about the origin, laid along
// its longer horizontal side.
class BarrierProp {
public:
    static constexpr float kStripe = 0.5f;  // metres of each coloured stripe

    // A striped board on two steel posts with feet: red and white across a
    // road, yellow and black as a gate.
    static void Board(MeshBuilder& b, Vector3 size, Color first, Color second);
    // A low wall of red and white blocks, `block` long, on a concrete footing,
    // filling the box of `size` about `centre`.
    static void Blocks(MeshBuilder& b, Vector3 centre, Vector3 size, float block);
};

}  // namespace engine
