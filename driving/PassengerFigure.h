#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshAgent.h"

namespace driving {

// A passenger: a low-poly person (body and head in one mesh, two legs that
// swing from the hip) on a navigation agent, standing at `position`.
// `look` picks the clothes' colours.
class PassengerFigure {
public:
    static engine::NavMeshAgent& Build(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                       engine::Vector3 position, int look);
};

}  // namespace driving
