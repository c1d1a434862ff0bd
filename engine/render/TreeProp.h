#pragma once

#include "engine/core/Vector3.h"
#include "engine/render/MeshBuilder.h"

namespace engine {

// A low-poly tree standing on `base`: a round-crowned broadleaf or a pointed
// conifer. `shade` picks one of the palette's leaf greens, so neighbours differ.
class TreeProp {
public:
    static constexpr float kTrunkRadius = 0.25f;

    // `size` scales the whole tree; it stands 2.35 times that tall.
    static void Broadleaf(MeshBuilder& b, Vector3 base, float size, int shade);
    // A cone of leaves `width` across over a short trunk, `height` tall in all.
    static void Conifer(MeshBuilder& b, Vector3 base, float height, float width, int shade);
};

}  // namespace engine
