#pragma once

#include "engine/core/Vector3.h"
#include "engine/render/MeshBuilder.h"

namespace engine {

// A traffic cone filling the box of `size` about `centre`: a black square
// foot, the orange cone and its white reflective band.
class ConeProp {
public:
    static void Add(MeshBuilder& b, Vector3 centre, Vector3 size);
};

}  // namespace engine
