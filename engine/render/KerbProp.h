#pragma once

#include "engine/core/Vector3.h"
#include "engine/render/MeshBuilder.h"

namespace engine {

// A kerbstone run filling the box of `size` about `centre`: plain concrete
// edging a lot, or painted in red and white blocks where a bus must not mount it.
class KerbProp {
public:
    static constexpr float kPaintedBlock = 1;  // metres of each painted block

    static void Plain(MeshBuilder& b, Vector3 centre, Vector3 size);
    static void Painted(MeshBuilder& b, Vector3 centre, Vector3 size);
    // Blocks about `stripe` long of alternating colours along the box's longer
    // horizontal side, `seam` apart: the pattern of kerbs, barriers and hazard bands.
    static void Striped(MeshBuilder& b, Vector3 centre, Vector3 size, float stripe, Color first, Color second,
                        float seam = 0);
};

}  // namespace engine
