#pragma once

#include <vector>

#include "driving/CityMap.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace driving {

class TrafficSignal;

// Puts the city's rule zones on its roads, under the root "RuleZones": a
// light with its lamps on every signal post and its zone over the lane it
// controls, a stop check before every stop sign, a speed check at the entry
// of every speed zone, and a warning on every way into a junction where a
// limited lane starts, far enough back that the driver reads it before the
// junction's own verdict; each tells the driver in the banner's text.
class RuleZoneBuilder {
public:
    static constexpr const char* kRootName = "RuleZones";
    // How far back from its line a light's or stop sign's zone reaches.
    static constexpr float kApproachLength = 12;
    static constexpr float kZoneHeight = 3;
    static constexpr float kGateDepth = 1;
    // How far before a junction's stop line its speed warning is given:
    // twice the approach, so that even at the city's top limit the warning
    // shows its two seconds before the bus leaves the junction's zone.
    static constexpr float kWarningBeforeLine = 2 * kApproachLength;
    // Where a lane starting away from any stop line is warned, before its entry.
    static constexpr float kWarningAhead = 40;

    struct Built {
        engine::GameObject* root = nullptr;
        // One per signal post, in the city's order.
        std::vector<engine::Ref<TrafficSignal>> signals;
    };

    static Built Build(engine::Scene& scene, const CityMap& city, engine::Text* banner, engine::AudioSource* signSound);

private:
    static TrafficSignal& AddSignal(engine::Scene& scene, engine::GameObject& root, const CityMap& city,
                                    const SignalPost& post, engine::Text* banner);
    static void AddLamps(engine::Scene& scene, TrafficSignal& signal, const CityMap& city, const SignalPost& post);
    static void AddStopCheck(engine::Scene& scene, engine::GameObject& root, const StopLine& line,
                             engine::Text* banner);
    static void AddSpeedCheck(engine::Scene& scene, engine::GameObject& root, const SpeedZone& zone,
                              engine::Text* banner);
    static void AddSpeedWarnings(engine::Scene& scene, engine::GameObject& root, const CityMap& city,
                                 engine::Text* banner, engine::AudioSource* signSound);
};

}  // namespace driving
