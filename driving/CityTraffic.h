#pragma once

#include <memory>

#include "driving/CityMap.h"

namespace engine {
class Scene;
}

namespace driving {

class Gameplay;

// What lives on the city's roads besides the bus: the rule zones and their
// lights, the traffic (on the controller's traffic spawner, switched on when
// play starts) and, in free drive, the road coins.
class CityTraffic {
public:
    static constexpr float kCoinRadius = 0.7f;
    static constexpr float kCoinThickness = 0.12f;
    static constexpr float kCoinSpin = 180;  // degrees per second
    static constexpr float kBurstSeconds = 0.6f;
    static constexpr float kCoinSoundSeconds = 0.3f;
    static constexpr float kCoinClearOfStart = 20;  // metres round free drive's start

    static void Build(engine::Scene& scene, const std::shared_ptr<const CityMap>& city, Gameplay& gameplay);

private:
    static void AddCoins(engine::Scene& scene, const CityMap& city);
};

}  // namespace driving
