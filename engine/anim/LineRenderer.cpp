/*
 * Resizes a line's point list and overwrites single points; it must be sized first, since writing
 * a point never extends it.
 */
#include "engine/anim/LineRenderer.h"

#include <algorithm>
#include <cstddef>

namespace engine {

void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) return;
    positions[static_cast<std::size_t>(index)] = position;
}

}  // namespace engine
