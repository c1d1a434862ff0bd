#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

// Low-poly cars for traffic and parked cars: a body in `paint`, a glass
// house, bumpers, lamps and four wheels, filling `size` (width x, height y,
// length z) with the origin on the ground under the middle, facing +z.
class CarModel {
public:
    enum class Shape { Hatchback, Saloon, Van };
    static constexpr int kShapeCount = 3;

    static std::shared_ptr<const Mesh> Build(Shape shape, Vector3 size, Color paint);
};

}  // namespace engine
