#pragma once

#include "engine/core/Vector3.h"
#include "engine/render/MeshBuilder.h"

namespace engine {

// A street lamp: a thin pole from `base` with its lamp head on top.
class LampPostProp {
public:
    static constexpr float kPoleRadius = 0.08f;

    static void Add(MeshBuilder& b, Vector3 base, float height);
    // A bare pole of the same steel, for signs and signals.
    static void Pole(MeshBuilder& b, Vector3 base, float height, float radius = kPoleRadius);
};

}  // namespace engine
