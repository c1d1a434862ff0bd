#pragma once

#include "engine/core/Component.h"

namespace puzzle {

// How much ground a lot's picture must show round its origin: the lot and
// its road, in metres, and how far north the exit road runs.
class LotFrame : public engine::Component {
public:
    float halfWidth = 0;
    float halfDepth = 0;
    float exitNorth = 0;
};

}  // namespace puzzle
