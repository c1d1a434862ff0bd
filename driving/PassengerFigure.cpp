/*
 * Builds a passenger from coloured meshes: a person object carrying the body, two child objects
 * for the legs, and the walking and navigation components. Body and Leg fetch their meshes from
 * Assets under a key made from the look number, building one only when it is needed. Build then
 * hands the legs and the agent to PassengerWalk, which animates the one from the other.
 */
#include "driving/PassengerFigure.h"

#include <array>

#include "driving/PassengerWalk.h"
#include "engine/core/Assets.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace driving {
namespace {

using engine::Color;
using engine::Vector3;

// Heights count from the figure's origin at its feet: the legs fill 0 to 0.85, and the torso,
// centred at 1.18 and 0.65 tall, runs from 0.855 to 1.505.
constexpr float kHipHeight = 0.85f;
constexpr Vector3 kTorsoSize{0.45f, 0.65f, 0.28f};
constexpr float kTorsoCentre = kHipHeight + 0.33f;
constexpr float kHeadRadius = 0.13f;
// With the radius of 0.13 the head spans 1.49 to 1.75, the figure's full height.
constexpr float kHeadCentre = 1.62f;
constexpr float kNeckHeight = 1.5f;
constexpr Vector3 kLegSize{0.16f, kHipHeight, 0.18f};
constexpr float kLegSpacing = 0.12f;
constexpr Color kSkin{0.93f, 0.76f, 0.62f, 1};
constexpr std::array<Color, 6> kShirts{{{0.85f, 0.25f, 0.25f, 1},
                                        {0.2f, 0.45f, 0.8f, 1},
                                        {0.95f, 0.75f, 0.2f, 1},
                                        {0.3f, 0.65f, 0.35f, 1},
                                        {0.6f, 0.35f, 0.7f, 1},
                                        {0.95f, 0.95f, 0.92f, 1}}};
// Shirts repeat after six looks and trousers after three, so there are six outfits: look 7 takes
// shirt 1 and trousers 1, just as look 1 does.
constexpr std::array<Color, 3> kTrousers{{{0.15f, 0.18f, 0.3f, 1}, {0.3f, 0.28f, 0.25f, 1}, {0.1f, 0.1f, 0.12f, 1}}};

std::shared_ptr<const engine::Mesh> Body(int look) {
    // The key holds the look itself, not the colour index, so looks 1 and 7 are two entries with
    // equal meshes.
    return engine::Assets::Get().GetOrCreate<engine::Mesh>("passenger_body_" + std::to_string(look), [look] {
        engine::MeshBuilder b;
        // The unsigned cast keeps the index in range even for a negative look.
        const Color shirt = kShirts[static_cast<std::size_t>(look) % kShirts.size()];
        b.RoundedBox({0, kTorsoCentre, 0}, kTorsoSize, kTorsoSize.z / 2, shirt, 2);
        b.Cylinder({0, (kNeckHeight + kTorsoCentre + kTorsoSize.y / 2) / 2, 0}, kHeadRadius / 2,
                   kNeckHeight - kTorsoCentre - kTorsoSize.y / 2, kSkin, 6);
        b.Cylinder({0, kHeadCentre, 0}, kHeadRadius, 2 * kHeadRadius, kSkin, 8);
        return new engine::Mesh(*b.Build());
    });
}

std::shared_ptr<const engine::Mesh> Leg(int look) {
    return engine::Assets::Get().GetOrCreate<engine::Mesh>("passenger_leg_" + std::to_string(look), [look] {
        engine::MeshBuilder b;
        // Hangs from the hip, so the leg swings about its own origin.
        b.Box({0, -kLegSize.y / 2, 0}, kLegSize, kTrousers[static_cast<std::size_t>(look) % kTrousers.size()]);
        return new engine::Mesh(*b.Build());
    });
}

engine::GameObject& LegObject(engine::Scene& scene, engine::GameObject& person, const char* name, float side,
                              int look) {
    auto& leg = scene.CreateObject(name, &person);
    // A side of -1 or 1 puts the leg at x -0.12 or 0.12; at 0.16 wide, the two leave a gap of
    // 0.08.
    leg.transform().SetLocalPosition({side * kLegSpacing, kHipHeight, 0});
    leg.AddComponent<engine::MeshRenderer>().shape = Leg(look);
    return leg;
}

}  // namespace

engine::NavMeshAgent& PassengerFigure::Build(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                             Vector3 position, int look) {
    auto& person = scene.CreateObject(name, &parent);
    person.transform().SetPosition(position);
    person.AddComponent<engine::MeshRenderer>().shape = Body(look);
    auto& walk = person.AddComponent<PassengerWalk>();
    walk.leftLeg = &LegObject(scene, person, "LegL", -1, look);
    walk.rightLeg = &LegObject(scene, person, "LegR", 1, look);
    auto& agent = person.AddComponent<engine::NavMeshAgent>();
    walk.agent = &agent;
    return agent;
}

}  // namespace driving
