#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

// A polyline the renderer draws through world positions (a guide line, a
// parking outline).
class LineRenderer : public Component {
public:
    std::vector<Vector3> positions;  // world, metres
    float width = 0.1f;              // metres
    Color color = Color::white();

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points are at the origin; a negative count empties the line.
    void SetPositionCount(int count);
    // An index outside the line is ignored.
    void SetPosition(int index, Vector3 position);
};

}  // namespace engine
