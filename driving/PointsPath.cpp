/*
 * Copies the points' current positions to the line each frame, so the line follows points that
 * move.
 */
#include "driving/PointsPath.h"

#include "engine/core/Transform.h"

namespace driving {

void PointsPath::Update() {
    if (!lineRenderer) return;
    // Sized first so each index written below exists.
    lineRenderer->SetPositionCount(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i]) lineRenderer->SetPosition(static_cast<int>(i), points[i]->transform().position());
}

}  // namespace driving
