/*
 * Turns the plain data of a PuzzleLot into a tree of scene objects under one root. Build makes the
 * root, records the lot's totals and extents on it, then calls one helper for each kind of part,
 * and the helpers hang their objects below that root. Places come from LotGeometry and RoadPath,
 * rebuilt in each helper from the same lot, so cars, triggers, carts and walls agree without
 * passing positions to one another. The channel goes to the root, to each car and to the exit
 * counter, which is how they share news of the game.
 */
#include "puzzle/PuzzleLotBuilder.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/PathMover.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "puzzle/CarCounter.h"
#include "puzzle/CarDetector.h"
#include "puzzle/DelegateEventChannel.h"
#include "puzzle/Hurdel.h"
#include "puzzle/LevelInfo.h"
#include "puzzle/LotFrame.h"
#include "puzzle/LotGeometry.h"
#include "puzzle/PlayerMove.h"
#include "puzzle/PlayerSelected.h"
#include "puzzle/PuzzleLayers.h"
#include "puzzle/PuzzleMeshes.h"
#include "puzzle/RoadPath.h"

namespace puzzle {
namespace {

using G = LotGeometry;

constexpr float kEmojiSeconds = 0.8f;
constexpr engine::Color kHitStars{1, 0.85f, 0.2f, 1};
constexpr engine::Color kCheerStars{0.4f, 1, 0.5f, 1};
constexpr engine::Vector3 kExitSize{6, G::kTriggerHeight, 4};
constexpr engine::Vector3 kCartSize{1.3f, 1.2f, 1.3f};

// Hands back the renderer so that a caller can go on to set shadows or material on it.
engine::MeshRenderer& Show(engine::GameObject& object, std::shared_ptr<const engine::Mesh> mesh) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.shape = std::move(mesh);
    return renderer;
}

// On the car itself: a lot holds a score of cars, and every object of every
// lot costs a little each frame, active or not.
engine::ParticleSystem& Effect(engine::GameObject& car, engine::Color color) {
    auto& effect = car.AddComponent<engine::ParticleSystem>();
    effect.kind = engine::ParticleKind::Stars;
    effect.duration = kEmojiSeconds;
    effect.color = color;
    return effect;
}

// The centre is in the root's space and the box keeps its own centre, so the object's position is
// the trigger's. Callers reach the new object through the returned box to add the component that
// reacts.
engine::BoxCollider& Trigger(engine::Scene& scene, engine::GameObject& root, const std::string& name,
                             engine::Vector3 centre, engine::Vector3 size) {
    auto& object = scene.CreateObject(name, &root);
    object.transform().SetLocalPosition(centre);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(true);
    return box;
}

}  // namespace

engine::GameObject& PuzzleLotBuilder::Build(engine::Scene& scene, const PuzzleLot& lot, DelegateEventChannel& channel,
                                            engine::GameObject& confetti) {
    auto& root = scene.CreateObject(std::to_string(lot.index));
    auto& info = root.AddComponent<LevelInfo>();
    info.Couner = &channel;
    info.Total_Cars = lot.totalCars();
    info.Walled = !lot.walls.empty();
    info.Confettii = &confetti;
    auto& frame = root.AddComponent<LotFrame>();
    const G g(lot);
    frame.halfWidth = g.halfWidth() + G::kRoadWidth;
    frame.halfDepth = g.halfDepth() + G::kRoadWidth;
    // The last path point, which is also where BuildExit centres its trigger.
    frame.exitNorth = RoadPath(lot).points().back().z;
    BuildGround(scene, root, lot);
    for (int i = 0; i < lot.totalCars(); ++i) BuildCar(scene, root, lot, i, channel);
    BuildDetectors(scene, root, lot);
    BuildExit(scene, root, lot, channel);
    for (int i = 0; i < static_cast<int>(lot.hurdles.size()); ++i) BuildHurdle(scene, root, lot, i);
    for (int i = 0; i < static_cast<int>(lot.walls.size()); ++i) BuildWall(scene, root, lot, i);
    // Everything built above is a child of the root, so this one switch turns off the whole lot
    // until the root is activated again.
    root.SetActive(false);
    return root;
}

void PuzzleLotBuilder::BuildGround(engine::Scene& scene, engine::GameObject& root, const PuzzleLot& lot) {
    auto& ground = scene.CreateObject("Ground", &root);
    Show(ground, PuzzleMeshes::Ground(lot)).castShadows = false;
    Show(scene.CreateObject("Trees", &root), PuzzleMeshes::Trees(lot));
}

// The index must lie within lot.cars, as the lookup is unchecked. The name counts from one, so
// index 0 is "Car 1".
void PuzzleLotBuilder::BuildCar(engine::Scene& scene, engine::GameObject& root, const PuzzleLot& lot, int index,
                                DelegateEventChannel& channel) {
    const PuzzleCar& parked = lot.cars[static_cast<std::size_t>(index)];
    const G g(lot);
    auto& car = scene.CreateObject("Car " + std::to_string(index + 1), &root);
    car.tag = kCarTag;
    car.layer = kCarLayer;
    car.transform().SetLocalPosition(g.CarCentre(parked));
    car.transform().SetLocalEulerAngles({0, G::Yaw(parked), 0});
    Show(car, PuzzleMeshes::Vehicle(parked.kind, parked.paint));
    const float height = PuzzleMeshes::Height(parked.kind);
    auto& box = car.AddComponent<engine::BoxCollider>();
    box.SetSize({G::CarWidth(), height, G::CarLength(parked.kind)});
    // Raised by half its height, the box runs from the car's origin up to its full height.
    box.SetCenter({0, height / 2, 0});
    // PlayerMove::Held takes a rolling car for blocked when its speed along the push is under half
    // a step, 0.15 * 0.5 = 0.075 m/s. Friction against a neighbour would eat into that speed and
    // could end a push early.
    box.SetFriction(0);
    // Parked cars stand firm until selected; cars slide on the lot's plane.
    auto& body = car.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    // With rotation frozen a car stays square to the lot, which PlayerMove::BackOff relies on when
    // it works out a box's reach. Movement along x and z is left free, so only the push direction
    // keeps a car in its line.
    body.SetConstraints(engine::kFreezePositionY | engine::kFreezeRotation);

    auto& path = car.AddComponent<engine::PathMover>();
    path.points = RoadPath(lot).points();
    path.speed = kRoadSpeed;
    auto& move = car.AddComponent<PlayerMove>();
    move.Car = &body;
    move.speed = kPushSpeed;
    move.up_down = parked.vertical;
    move.left_right = !parked.vertical;
    // PlayerMove::Start negates the speed of such a car: at -0.15 moveRight drives it tail first
    // and moveLeft nose first, the reverse of an unflipped car.
    move.opp = parked.flipped;
    // A mask of the cart layer alone, so the ray in PlayerMove::CheckRoad waits for carts and
    // passes over cars and walls.
    move.layer = engine::LayerBit(kHurdleLayer);
    move._Waypoint = &path;
    // Both effects are components of the same object, so these two references are what tells them
    // apart.
    move.emoji = &Effect(car, kHitStars);
    move.emojiCool = &Effect(car, kCheerStars);
    auto& lights = scene.CreateObject("OnRoadDetection", &car);
    Show(lights, PuzzleMeshes::HazardLights(parked.kind)).material.emission = {1, 0.6f, 0.05f, 1};
    lights.SetActive(false);
    move.OnRoadDetection = &lights;
    auto& selected = car.AddComponent<PlayerSelected>();
    // Held as a plain pointer: the channel has to outlive the car.
    selected.player_transfer = &channel;
    selected.player = &move;
}

// One join trigger per column and row on each side, in the band beyond the near lane.
void PuzzleLotBuilder::BuildDetectors(engine::Scene& scene, engine::GameObject& root, const PuzzleLot& lot) {
    const G g(lot);
    const RoadPath road(lot);
    // Half the band's depth past the near lane puts the centre mid-band, so each trigger starts
    // just where that lane ends.
    const float out = G::kNearLane + G::kJoinDepth / 2;
    const float y = G::kTriggerHeight / 2;
    auto detector = [&](LotEdge edge, int cell, engine::Vector3 centre, engine::Vector3 size) {
        auto& box = Trigger(scene, root, "CarDetector", centre, size);
        // The index comes from a RoadPath of the same lot that gives the cars their points; change
        // the two together.
        box.gameObject().AddComponent<CarDetector>().waypointNum = road.JoinIndex(edge, cell);
    };
    const engine::Vector3 across{G::kCell, G::kTriggerHeight, G::kJoinDepth};
    const engine::Vector3 along{G::kJoinDepth, G::kTriggerHeight, G::kCell};
    // Walls are not consulted here, so walled cells get a trigger too. A lot of 5 columns and 6
    // rows has 2 * 5 + 2 * 6 = 22.
    for (int c = 0; c < lot.columns; ++c) {
        detector(LotEdge::North, c, {g.columnX(c), y, g.halfDepth() + out}, across);
        detector(LotEdge::South, c, {g.columnX(c), y, -g.halfDepth() - out}, across);
    }
    for (int r = 0; r < lot.rows; ++r) {
        detector(LotEdge::East, r, {g.halfWidth() + out, y, g.rowZ(r)}, along);
        detector(LotEdge::West, r, {-g.halfWidth() - out, y, g.rowZ(r)}, along);
    }
}

void PuzzleLotBuilder::BuildExit(engine::Scene& scene, engine::GameObject& root, const PuzzleLot& lot,
                                 DelegateEventChannel& channel) {
    const engine::Vector3 end = RoadPath(lot).points().back();
    auto& box = Trigger(scene, root, "CarCounter", {end.x, G::kTriggerHeight / 2, end.z}, kExitSize);
    box.gameObject().AddComponent<CarCounter>().Counter = &channel;
}

// A cart back and forth along the near lane of its edge.
void PuzzleLotBuilder::BuildHurdle(engine::Scene& scene, engine::GameObject& root, const PuzzleLot& lot, int index) {
    const PuzzleHurdle& entry = lot.hurdles[static_cast<std::size_t>(index)];
    const G g(lot);
    const float lane = G::kNearLane / 2;
    auto point = [&](int cell) -> engine::Vector3 {
        switch (entry.edge) {
            case LotEdge::North: return {g.columnX(cell), 0, g.halfDepth() + lane};
            case LotEdge::South: return {g.columnX(cell), 0, -g.halfDepth() - lane};
            case LotEdge::East: return {g.halfWidth() + lane, 0, g.rowZ(cell)};
            case LotEdge::West: return {-g.halfWidth() - lane, 0, g.rowZ(cell)};
        }
        // All four edges return above; this only gives the lambda a value for anything else.
        return {};
    };
    auto& cart = scene.CreateObject("Hurdle " + std::to_string(index + 1), &root);
    // PlayerMove::OnCollisionEnter ignores this tag, so touching a cart does not count as a bump;
    // cars look for carts by layer instead.
    cart.tag = "Hurdle";
    cart.layer = kHurdleLayer;
    // The same point as the first of its path, so the cart starts on its route.
    cart.transform().SetLocalPosition(point(entry.from));
    Show(cart, PuzzleMeshes::Cart());
    auto& box = cart.AddComponent<engine::BoxCollider>();
    box.SetSize(kCartSize);
    box.SetCenter({0, kCartSize.y / 2, 0});
    auto& body = cart.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    auto& path = cart.AddComponent<engine::PathMover>();
    path.points = {point(entry.from), point(entry.to)};
    path.speed = entry.speed;
    path.loop = true;
    cart.AddComponent<Hurdel>();
}

// A wall stands firm: a car pushed at it bumps as it would into a car.
void PuzzleLotBuilder::BuildWall(engine::Scene& scene, engine::GameObject& root, const PuzzleLot& lot, int index) {
    const PuzzleWall& entry = lot.walls[static_cast<std::size_t>(index)];
    auto& wall = scene.CreateObject("Wall " + std::to_string(index + 1), &root);
    wall.tag = kWallTag;
    wall.transform().SetLocalPosition(G(lot).WallCentre(entry));
    wall.transform().SetLocalEulerAngles({0, G::WallYaw(entry), 0});
    // Both end cells count: a wall from cell 3 to cell 5 is 5 - 3 + 1 = 3 cells long.
    Show(wall, PuzzleMeshes::Wall(entry.to - entry.from + 1));
    // Unlike cars and carts, a wall gets no Rigidbody; PlayerMove::Bump checks for a body before
    // it freezes the other side.
    auto& box = wall.AddComponent<engine::BoxCollider>();
    box.SetSize({G::WallLength(entry), G::kWallHeight, G::kWallDepth});
    box.SetCenter({0, G::kWallHeight / 2, 0});
}

}  // namespace puzzle
