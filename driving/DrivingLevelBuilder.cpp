/*
 * Builds the scene objects of one driving level from its data. Build makes an inactive root with
 * the start pose, then walks the level's points in order, giving each a marker, its piece of the
 * route line and the trigger and script for its kind. Only the first point is left active. A
 * second pass then links each point's script to the next point. Drop stops differ from the others:
 * their passengers and navigation surface sit on a separate walkway under the root, not inside the
 * stop's assembly.
 */
#include "driving/DrivingLevelBuilder.h"

#include <fmt/format.h>

#include "driving/CheckPoint.h"
#include "driving/DrivingLayers.h"
#include "driving/DropPoint.h"
#include "driving/Droping_Script.h"
#include "driving/LaneMath.h"
#include "driving/PassengerFigure.h"
#include "driving/PassengerWalkway.h"
#include "driving/PickPoint.h"
#include "driving/PointsPath.h"
#include "driving/Sitting_Script.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "utilities/arrowPointer.h"

namespace driving {
namespace {

using engine::Color;
using engine::Vector3;

// Full box sizes. The builders raise each box by half its height, so a stop's trigger reaches from
// the ground to 4 up.
constexpr Vector3 kStopTrigger{4, 4, 3};
constexpr Vector3 kGateTrigger{8.5f, 5, 2};
constexpr Color kStopGlow{0.2f, 0.9f, 0.4f, 1};
constexpr Color kGateGlow{0.2f, 0.7f, 1, 1};
constexpr Color kLastGlow{1, 0.8f, 0.2f, 1};
constexpr float kGlowStrength = 0.6f;
constexpr Vector3 kNavBox{48, 6, 48};
constexpr float kPathLift = 0.3f;
constexpr int kPathEvery = 2;
constexpr float kLineWidth = 0.6f;
constexpr float kClipSeconds = 0.6f;
constexpr float kConfettiSeconds = 3;
constexpr float kDoorStagger = 0.35f;
constexpr int kFirstSittingPassengers = 2;
constexpr int kSittingVariety = 3;

// Pick, Sitting and Drop share the stop colour; the two kinds that end a level share the last one.
Color Glow(PointKind kind) {
    if (kind == PointKind::Check) return kGateGlow;
    if (kind == PointKind::LastDrop || kind == PointKind::Final) return kLastGlow;
    return kStopGlow;
}

// Drawn round the point's own origin. A gate is two posts 4.25 to either side with a bar across
// the top, matching the width of its trigger. A stop is a 3.4 by 12 patch just above the road with
// a thin column, centred at height 4 and 8 tall, so its foot meets the ground.
std::shared_ptr<const engine::Mesh> Marker(PointKind kind) {
    engine::MeshBuilder b;
    const Color glow = Glow(kind);
    if (kind == PointKind::Check) {
        for (float side : {-1.0f, 1.0f})
            b.Box({side * kGateTrigger.x / 2, kGateTrigger.y / 2, 0}, {0.3f, kGateTrigger.y, 0.3f}, glow);
        b.Box({0, kGateTrigger.y, 0}, {kGateTrigger.x + 0.3f, 0.3f, 0.3f}, glow);
    } else {
        b.Decal({0, 0.03f, 0}, {kStopTrigger.x - 0.6f, kStopTrigger.z * 4}, glow);
        b.Cylinder({0, kStopTrigger.y, 0}, 0.25f, 2 * kStopTrigger.y, glow, 8);
    }
    return b.Build();
}

// Puts the box on a child object, so a stop's script sits on the trigger while the assembly above
// it carries the marker, path and figures.
engine::GameObject& Trigger(engine::Scene& scene, engine::GameObject& parent, const char* name, Vector3 size) {
    auto& trigger = scene.CreateObject(name, &parent);
    trigger.layer = kBusSensorLayer;
    auto& box = trigger.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetCenter({0, size.y / 2, 0});
    box.SetTrigger(true);
    return trigger;
}

void AddMarker(engine::Scene& scene, engine::GameObject& point, PointKind kind) {
    auto& marker = scene.CreateObject("Marker", &point);
    auto& renderer = marker.AddComponent<engine::MeshRenderer>();
    renderer.shape = Marker(kind);
    const Color glow = Glow(kind);
    // The emission is the marker's own colour at 0.6 strength, with alpha kept at 1.
    renderer.material.emission = {glow.r * kGlowStrength, glow.g * kGlowStrength, glow.b * kGlowStrength, 1};
    renderer.castShadows = false;
}

// The route line from the previous point to this one.
void AddPath(engine::Scene& scene, engine::GameObject& point, const std::vector<RouteStep>& route, std::size_t from,
             std::size_t to, Color color) {
    auto& path = scene.CreateObject("Path", &point);
    auto& line = path.AddComponent<engine::LineRenderer>();
    line.width = kLineWidth;
    line.color = color;
    auto& points = path.AddComponent<PointsPath>();
    points.lineRenderer = &line;
    // Both ends are included, so the route must hold a step at `to`. Every second step is kept,
    // and the last one whatever its parity: from 10 to 15 gives steps 10, 12, 14 and 15, named P0,
    // P2, P4 and P5. Dropping the last would stop the line short of its point.
    for (std::size_t k = from; k <= to; ++k) {
        if ((k - from) % kPathEvery != 0 && k != to) continue;
        auto& spot = scene.CreateObject(fmt::format("P{}", k - from), &path);
        spot.transform().SetPosition(route[k].position + Vector3{0, kPathLift, 0});
        points.points.emplace_back(&spot);
    }
}

engine::GameObject& Spot(engine::Scene& scene, engine::GameObject& parent, const std::string& name, Vector3 at) {
    auto& spot = scene.CreateObject(name, &parent);
    spot.transform().SetPosition(at);
    return spot;
}

void AddSitting(engine::Scene& scene, engine::GameObject& assembly, engine::GameObject& trigger, const BusStop& stop) {
    auto& sitting = trigger.AddComponent<Sitting_Script>();
    sitting.Destination = &Spot(scene, assembly, "Destination", stop.door);
    // Two to four passengers depending on the stop: stop 5 gives 2 + 5 % 3 = 4. The loop below
    // also ends when the stop runs out of waiting spots, so fewer may board.
    const int count = kFirstSittingPassengers + stop.index % kSittingVariety;
    for (int i = 0; i < count && i < static_cast<int>(stop.waiting.size()); ++i)
        sitting.Passengers.emplace_back(&PassengerFigure::Build(scene, assembly, "Passenger" + std::to_string(i),
                                                                stop.waiting[static_cast<std::size_t>(i)],
                                                                stop.index + i));
}

// Beside the stop, a level's own child: it outlasts the stop's assembly.
PassengerWalkway& AddWalkway(engine::Scene& scene, engine::GameObject& root, const engine::GameObject& point,
                             const std::shared_ptr<const engine::NavGeometry>& walkable, std::size_t k) {
    auto& walkway = Spot(scene, root, "Walkway" + std::to_string(k), point.transform().position());
    auto& surface = walkway.AddComponent<engine::NavMeshSurface>();
    surface.geometry = walkable;
    surface.size = kNavBox;
    // Switched off before the script and the passengers are added, so the walkway starts out
    // inactive.
    walkway.SetActive(false);
    return walkway.AddComponent<PassengerWalkway>();
}

void AddDrop(engine::Scene& scene, engine::GameObject& assembly, PassengerWalkway& walkway, engine::GameObject& trigger,
             const BusStop& stop, bool last) {
    auto& drop = trigger.AddComponent<Droping_Script>();
    drop.IsLast = last;
    drop.Walkway = &walkway;
    const Vector3 back = -LaneMath::Forward(stop.heading);
    for (int i = 0; i < DrivingLevelBuilder::kLeavingPassengers; ++i) {
        // The figures line up behind the door against the stop's heading, at 0, 0.35, 0.7 and 1.05
        // m. They belong to the walkway, not the assembly, so they don't go when the assembly
        // does.
        auto& passenger = PassengerFigure::Build(scene, walkway.gameObject(), "Passenger" + std::to_string(i),
                                                 stop.door + back * (kDoorStagger * static_cast<float>(i)),
                                                 stop.index * 3 + i);
        passenger.gameObject().SetActive(false);
        drop.Passengers.emplace_back(&passenger);
        // The drop script and the walkway refer to the same four figures; neither list holds extra
        // ones.
        walkway.passengers.emplace_back(&passenger);
    }
    for (std::size_t i = 0; i < stop.walkAway.size(); ++i)
        drop.Destination.emplace_back(&Spot(scene, assembly, "Destination" + std::to_string(i), stop.walkAway[i]));
}

void AddFinal(engine::Scene& scene, engine::GameObject& trigger) {
    auto& drop = trigger.AddComponent<DropPoint>();
    auto& confetti = scene.CreateObject("Confetti", &trigger);
    auto& burst = confetti.AddComponent<engine::ParticleSystem>();
    burst.kind = engine::ParticleKind::Confetti;
    burst.duration = kConfettiSeconds;
    // The burst starts switched off, and DropPoint holds the reference to it.
    confetti.SetActive(false);
    drop.Confetti = &confetti;
}

}  // namespace

// Level indices count from 0 and names from 1, so index 0 is "Level1".
std::string DrivingLevelBuilder::RootName(int index) { return "Level" + std::to_string(index + 1); }

std::vector<engine::GameObject*> DrivingLevelBuilder::Points(const engine::GameObject& root) {
    std::vector<engine::GameObject*> points;
    // Matches names that begin with "Point", which leaves out "StartPoint" and the "Walkway"
    // objects beside the points. Renaming either kind of child would change this list.
    for (auto* child : root.children())
        if (child->name().rfind("Point", 0) == 0) points.push_back(child);
    return points;
}

engine::GameObject& DrivingLevelBuilder::Build(engine::Scene& scene, const DrivingLevel& level, const CityMap& city,
                                               const std::shared_ptr<const engine::NavGeometry>& walkable,
                                               bool filled) {
    auto& root = scene.CreateObject(RootName(level.index));
    auto& start = Spot(scene, root, kStartName, level.start);
    start.transform().SetRotation(engine::Quaternion::Euler(0, level.startYaw, 0));
    // An unfilled level still gets its start pose, so the root can be asked for it without the
    // points being built.
    root.SetActive(false);
    if (!filled) return root;
    const auto chime = engine::AudioClip::Named("checkpoint", kClipSeconds);
    std::vector<engine::GameObject*> objects;
    std::size_t routeFrom = 0;
    for (std::size_t k = 0; k < level.points.size(); ++k) {
        const LevelPoint& data = level.points[k];
        auto& point = Spot(scene, root, "Point" + std::to_string(k), data.position);
        // The arrow over the bus points at the active one.
        point.tag = utilities::arrowPointer::kTargetTag;
        point.transform().SetRotation(engine::Quaternion::Euler(0, data.heading, 0));
        AddMarker(scene, point, data.kind);
        // Advances to the step that reaches point k, or to the last step if none does. With points
        // reached at steps 4 and 9, the first line covers 0 to 4 and the second 4 to 9; the shared
        // step leaves no gap between them.
        std::size_t routeTo = routeFrom;
        while (routeTo + 1 < level.route.size() && level.route[routeTo].point != static_cast<int>(k)) ++routeTo;
        AddPath(scene, point, level.route, routeFrom, routeTo, Glow(data.kind));
        routeFrom = routeTo;
        if (data.kind == PointKind::Check) {
            point.layer = kBusSensorLayer;
            auto& box = point.AddComponent<engine::BoxCollider>();
            box.SetSize(kGateTrigger);
            box.SetCenter({0, kGateTrigger.y / 2, 0});
            box.SetTrigger(true);
            point.AddComponent<CheckPoint>().Clip = chime;
        } else {
            const bool drop = data.kind == PointKind::Drop || data.kind == PointKind::LastDrop;
            // Pick, Sitting and Final stops carry the navigation surface on the assembly itself;
            // for a drop, AddWalkway makes it.
            if (!drop) {
                auto& surface = point.AddComponent<engine::NavMeshSurface>();
                surface.geometry = walkable;
                surface.size = kNavBox;
            }
            auto& trigger = Trigger(scene, point, kTriggerName, kStopTrigger);
            // A kind other than Check must name a real stop here, because the default of -1 is no
            // valid index.
            const BusStop& stop = city.stops[static_cast<std::size_t>(data.stop)];
            if (data.kind == PointKind::Pick) trigger.AddComponent<PickPoint>();
            if (data.kind == PointKind::Sitting) AddSitting(scene, point, trigger, stop);
            if (drop)
                AddDrop(scene, point, AddWalkway(scene, root, point, walkable, k), trigger, stop,
                        data.kind == PointKind::LastDrop);
            if (data.kind == PointKind::Final) AddFinal(scene, trigger);
        }
        if (k > 0) point.SetActive(false);
        objects.push_back(&point);
    }
    // Linking waits until all points exist, since each one needs the object made after it. The
    // last point gets no next, and an empty level skips the loop.
    for (std::size_t k = 0; k + 1 < objects.size(); ++k) {
        engine::Ref<engine::GameObject> next(objects[k + 1]);
        engine::GameObject& point = *objects[k];
        if (auto* gate = point.GetComponent<CheckPoint>()) gate->NextPoint = next;
        auto* trigger = point.Find(kTriggerName);
        // A gate has its script on the point itself and no trigger child, so its link is already
        // made above. DropPoint isn't looked for, because the terminus hands on to nothing.
        if (!trigger) continue;
        if (auto* pick = trigger->GetComponent<PickPoint>()) pick->NextPoint = next;
        if (auto* sitting = trigger->GetComponent<Sitting_Script>()) sitting->NextPoint = next;
        if (auto* drop = trigger->GetComponent<Droping_Script>()) drop->NextPoint = next;
    }
    return root;
}

}  // namespace driving
