#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace driving {

// Puts the driving city's behaviours on a bus: its fuel rate and indicators
// (Bus_Controls, with a tick), its brake lamps (Lights_Handler) and its
// headlamps (headLights), each lamp lit through a LampLight under the bus
// model's lamp part.
class BusBehaviours {
public:
    static constexpr const char* kLitName = "Lit";
    static constexpr float kTickSeconds = 0.05f;

    static void Add(engine::Scene& scene, engine::GameObject& bus);
};

}  // namespace driving
