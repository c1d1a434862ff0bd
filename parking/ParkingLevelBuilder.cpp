/*
 * Turns a ParkingLevel into a tree of game objects under one root, which is handed back switched
 * off. Box makes the placed object with its collider, and the Add methods put paint, tags and
 * behaviour on top of it. Triggers refer to platforms and blockers by name and look them up under
 * the root, so those must be built first. Positions are local to the root, with the top of the
 * ground at y = 0.
 */
#include "parking/ParkingLevelBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldPalette.h"
#include "parking/Collision_Handler.h"
#include "parking/FinishPoint.h"
#include "parking/Hurdle.h"
#include "parking/ParkingProps.h"
#include "parking/PlayerTriggerEvent.h"
#include "parking/TriggersParking.h"

namespace parking {
namespace {

using P = engine::WorldPalette;

// AddFinish makes one burst for each colour listed here.
constexpr engine::Color kConfettiColors[] = {{1, 0.3f, 0.5f, 1}, {0.3f, 0.8f, 1, 1}};
// The animation trigger names a platform answers to, one clip each.
// Longest piece of a wall's collider: a long wall turned with the lot has
// bounds as large as the lot, which every wheel ray would have to look into.
constexpr float kWallPiece = 10;

// AddPlatforms gives each of these names a clip of the same motion, so whichever one is fired, the
// platform makes its one move.
constexpr const char* kPlatformTriggers[] = {"top", "bottom", "front", "topFrwd"};
// Upper bound of the range check in AddTriggers; an action added to ParkingTriggers after `child`
// is refused until this is changed.
constexpr int kLastTriggerValue = static_cast<int>(ParkingTriggers::child);

engine::Quaternion Yaw(float degrees) { return engine::Quaternion::Euler(0, degrees, 0); }

// Sets only the looks. The mesh takes its size from the box, while place and turn come from the
// object's transform.
void Paint(engine::GameObject& object, const LevelBox& box, engine::Color color) {
    auto& mesh = object.AddComponent<engine::MeshRenderer>();
    mesh.size = box.size;
    mesh.material.color = color;
}

// A bound that holds at any yaw: a box's corner is at most 0.71 of its longer side from its
// centre, and the whole side is added. A 4 by 12 m box at (10, -20) gives 20 + 12 = 32.
float Reach(const LevelBox& box) {
    return std::max(std::abs(box.center.x), std::abs(box.center.z)) + std::max(box.size.x, box.size.z);
}

// A ramp's +z end is raised, a turn about -x.
engine::Vector3 PlatformAngles(const LevelPlatform& platform, float extraYaw) {
    return {-platform.pitch, platform.box.yaw + extraYaw, 0};
}

// Keys the platform's start pose at 0 and its end pose at `seconds`. The tracks point at `target`,
// so the transform has to outlive the clip. The pitch is in both rotation keys, so a ramp keeps
// its incline as it moves, and the yaw isn't wrapped: 270 turned by 180 ends at 450.
engine::AnimationClip PlatformClip(const std::string& name, engine::Transform& target, const LevelPlatform& platform) {
    const engine::Vector3 from = platform.box.center;
    engine::AnimationClip clip;
    clip.name = name;
    clip.duration = platform.seconds;
    clip.tracks.push_back({&target,
                           engine::AnimationClip::Property::LocalPosition,
                           {{0, from}, {platform.seconds, from + platform.endOffset}}});
    clip.tracks.push_back(
        {&target,
         engine::AnimationClip::Property::LocalEulerAngles,
         {{0, PlatformAngles(platform, 0)}, {platform.seconds, PlatformAngles(platform, platform.endYaw)}}});
    return clip;
}

// The wall's collider as pieces along its length, each of at most kWallPiece.
void LayInPieces(engine::GameObject& wall, engine::Vector3 size) {
    // The wall is cut along its longer horizontal side only. A 25 m wall gives ceil(2.5) = 3
    // pieces of 8.33 m, centred at -8.33, 0 and 8.33.
    const bool alongX = size.x >= size.z;
    const float length = alongX ? size.x : size.z;
    // At least one piece, so that a wall of no length doesn't divide by zero.
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / kWallPiece)));
    const float piece = length / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        // The first piece reuses the collider that Box added, which must already be there. Left at
        // full size, it would still span the whole wall.
        auto* collider = i == 0 ? wall.GetComponent<engine::BoxCollider>() : &wall.AddComponent<engine::BoxCollider>();
        const float along = (static_cast<float>(i) + 0.5f) * piece - length / 2;
        collider->SetSize(alongX ? engine::Vector3{piece, size.y, size.z} : engine::Vector3{size.x, size.y, piece});
        // Centres are in the wall's own space, so the pieces turn with its yaw.
        collider->SetCenter(alongX ? engine::Vector3{along, 0, 0} : engine::Vector3{0, 0, along});
    }
}

engine::Ref<engine::GameObject> Named(engine::GameObject& root, const std::string& name) {
    // An empty name means the trigger has no such object, so nothing is searched for.
    if (name.empty()) return {};
    return root.Find(name);
}

}  // namespace

// Indexes count from 0 and names from 1: index 0 is "Level1".
std::string ParkingLevelBuilder::RootName(const ParkingLevel& level) {
    return "Level" + std::to_string(level.index + 1);
}

engine::GameObject& ParkingLevelBuilder::Build(engine::Scene& scene, const ParkingLevel& level,
                                               const engine::Ref<engine::GameObject>& controlsBtn) {
    auto& root = scene.CreateObject(RootName(level));
    AddGround(scene, root, level);
    AddWalls(scene, root, level);
    AddHurdles(scene, root, level);
    AddBlockers(scene, root, level);
    AddPlatforms(scene, root, level);
    // Has to follow AddBlockers and AddPlatforms, whose objects it finds by name.
    AddTriggers(scene, root, level, controlsBtn);
    AddFinish(scene, root, level);
    AddSpawnPoint(scene, root, level);
    // Runs last of the building steps, when every object of the level is in the tree.
    ParkingProps::Dress(scene, root, level);
    // The level stays off until the caller activates the returned root.
    root.SetActive(false);
    return root;
}

// The size goes into the collider and the transform's scale is left alone, so children such as the
// confetti aren't stretched. Callers that want a pad to drive through switch the collider to a
// trigger themselves.
engine::GameObject& ParkingLevelBuilder::Box(engine::Scene& scene, engine::GameObject& root, const std::string& name,
                                             const LevelBox& box) {
    auto& object = scene.CreateObject(name, &root);
    object.transform().SetLocalPosition(box.center);
    object.transform().SetLocalRotation(Yaw(box.yaw));
    object.AddComponent<engine::BoxCollider>().SetSize(box.size);
    return object;
}

void ParkingLevelBuilder::AddGround(engine::Scene& scene, engine::GameObject& root, const ParkingLevel& level) {
    // Half the ground's width before the margin: the farthest reach of the start, finish, hurdles,
    // walls and platforms at rest. The ground is a square about the origin, so one far box widens
    // it on all sides. Blockers, pads and the platforms' end poses aren't counted and have only
    // the margin to spare.
    float reach = std::max({std::abs(level.start.x), std::abs(level.start.z), Reach(level.finish)});
    for (const auto* boxes : {&level.hurdles, &level.walls})
        for (const auto& box : *boxes) reach = std::max(reach, Reach(box));
    for (const auto& platform : level.platforms) reach = std::max(reach, Reach(platform.box));
    const float side = 2 * (reach + kGroundMargin);
    LevelBox lot;
    // Sunk by half its thickness, which puts the top face at y = 0.
    lot.center = {0, -kGroundThickness / 2, 0};
    lot.size = {side, kGroundThickness, side};
    Paint(Box(scene, root, kGroundName, lot), lot, P::kAsphalt);
}

void ParkingLevelBuilder::AddWalls(engine::Scene& scene, engine::GameObject& root, const ParkingLevel& level) {
    for (std::size_t i = 0; i < level.walls.size(); ++i) {
        auto& wall = Box(scene, root, "Wall" + std::to_string(i), level.walls[i]);
        // Only the collider is cut up; the mesh painted next stays one box. The pieces need the
        // collider from Box, so this can't come before it.
        LayInPieces(wall, level.walls[i].size);
        Paint(wall, level.walls[i], P::kConcrete);
    }
}

void ParkingLevelBuilder::AddHurdles(engine::Scene& scene, engine::GameObject& root, const ParkingLevel& level) {
    for (std::size_t i = 0; i < level.hurdles.size(); ++i) {
        auto& hurdle = Box(scene, root, "Hurdle" + std::to_string(i), level.hurdles[i]);
        // The tag is taken from Collision_Handler's own constant, so the two can't drift apart in
        // spelling.
        hurdle.tag = Collision_Handler::kHurdleTag;
        hurdle.AddComponent<Hurdle>().kind = level.hurdles[i].kind;
        Paint(hurdle, level.hurdles[i], P::kConeOrange);
    }
}

void ParkingLevelBuilder::AddBlockers(engine::Scene& scene, engine::GameObject& root, const ParkingLevel& level) {
    for (const auto& blocker : level.blockers) {
        auto& cube = Box(scene, root, blocker.name, blocker.box);
        Paint(cube, blocker.box, P::kHazardYellow);
        // A blocker that starts inactive is still built in full, so that a trigger has an object
        // to put up later.
        cube.SetActive(blocker.active);
    }
}

void ParkingLevelBuilder::AddPlatforms(engine::Scene& scene, engine::GameObject& root, const ParkingLevel& level) {
    for (const auto& platform : level.platforms) {
        auto& object = Box(scene, root, platform.name, platform.box);
        // Box has set the yaw alone; this adds a ramp's pitch. The angles equal the clips' first
        // key, so the platform doesn't jump when its animation starts.
        object.transform().SetLocalEulerAngles(PlatformAngles(platform, 0));
        Paint(object, platform.box, P::kDeck);
        // A kinematic body is moved by its animation and not by gravity or by the bus's weight.
        object.AddComponent<engine::Rigidbody>().SetKinematic(true);
        auto& animator = object.AddComponent<engine::Animator>();
        for (const char* trigger : kPlatformTriggers) {
            animator.AddClip(PlatformClip(trigger, object.transform(), platform));
            // The clip carries the same name as the trigger that plays it, so one string serves
            // for both.
            animator.BindTrigger(trigger, trigger);
        }
    }
}

void ParkingLevelBuilder::AddTriggers(engine::Scene& scene, engine::GameObject& root, const ParkingLevel& level,
                                      const engine::Ref<engine::GameObject>& controlsBtn) {
    for (std::size_t i = 0; i < level.triggers.size(); ++i) {
        const LevelTrigger& data = level.triggers[i];
        // Checked before the cast below, so no value outside the enum reaches TriggersParking. A
        // refused pad is logged and skipped, and the rest keep their numbers: without trigger 1
        // the names go Trigger0, Trigger2.
        if (data.trigger < 0 || data.trigger > kLastTriggerValue) {
            engine::Log::Get().Write("[ParkingLevelBuilder] " + RootName(level) + ": trigger " + std::to_string(i) +
                                     " has no action " + std::to_string(data.trigger) + "; left out");
            continue;
        }
        auto& pad = Box(scene, root, "Trigger" + std::to_string(i), data.box);
        // A trigger collider reports the bus without stopping it.
        pad.GetComponent<engine::BoxCollider>()->SetTrigger(true);
        auto& trigger = pad.AddComponent<TriggersParking>();
        trigger.parkingTrigger = static_cast<ParkingTriggers>(data.trigger);
        trigger.controlsBtn = controlsBtn;
        trigger.elevator = Named(root, data.platform);
        // A pad without a platform has an empty `elevator`, which mustn't be dereferenced; its
        // `animPlayer` is then left as it was.
        if (trigger.elevator) trigger.animPlayer = trigger.elevator->GetComponent<engine::Animator>();
        trigger.blockerCube = Named(root, data.blocker);
        trigger.blockerCube1 = Named(root, data.blocker1);
        pad.AddComponent<PlayerTriggerEvent>();
    }
}

void ParkingLevelBuilder::AddFinish(engine::Scene& scene, engine::GameObject& root, const ParkingLevel& level) {
    auto& bay = Box(scene, root, kFinishName, level.finish);
    bay.GetComponent<engine::BoxCollider>()->SetTrigger(true);
    auto& finish = bay.AddComponent<FinishPoint>();
    // The bursts are children of the finish, set up first and then switched off. FinishPoint gets
    // a reference to each, in the order of the colours.
    for (std::size_t i = 0; i < std::size(kConfettiColors); ++i) {
        auto& confetti = scene.CreateObject("Confetti" + std::to_string(i), &bay);
        auto& burst = confetti.AddComponent<engine::ParticleSystem>();
        burst.kind = engine::ParticleKind::Confetti;
        burst.duration = kConfettiSeconds;
        burst.color = kConfettiColors[i];
        confetti.SetActive(false);
        finish.confettiObject.emplace_back(&confetti);
    }
}

void ParkingLevelBuilder::AddSpawnPoint(engine::Scene& scene, engine::GameObject& root, const ParkingLevel& level) {
    // A bare transform with no collider or mesh: it only marks a place and a heading.
    auto& spawn = scene.CreateObject(kSpawnName, &root);
    spawn.transform().SetLocalPosition(level.start);
    spawn.transform().SetLocalRotation(Yaw(level.startYaw));
}

}  // namespace parking
