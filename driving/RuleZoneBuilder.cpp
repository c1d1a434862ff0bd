/*
 * Turns the city map's signal posts, stop lines and speed zones into trigger boxes that carry the
 * rule components. Build walks those lists under one root object: each post gets a light, each
 * line without a light gets a stop check, each speed zone gets a gate at its entry, and the
 * warnings come last. The boxes all come from Zone, which turns them to their lane's heading, so a
 * size's x runs across the lane and its z along it. The map is only read, and the components share
 * one banner text.
 */
#include "driving/RuleZoneBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "driving/CityBuilder.h"
#include "driving/DrivingLayers.h"
#include "driving/LaneMath.h"
#include "driving/SignMessage.h"
#include "driving/SpeedChecker.h"
#include "driving/StopChecker.h"
#include "driving/TrafficSignal.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldPalette.h"
#include "engine/ui/Text.h"

namespace driving {
namespace {

using engine::Vector3;

using P = engine::WorldPalette;
constexpr float kLitProud = 0.01f;  // a lit lamp sits just in front of the dark one
// Crossing arms of a junction: north-south lights run as set, east-west ones
// half a cycle later (see TrafficSignal::startDelay). Each arm's green then
// ends 2.5 s before the other's begins, time for the last cars across to
// clear the junction both ways.
constexpr float kCrossArmDelay = 1.5f * TrafficSignal::kPhaseSeconds;
constexpr float kAxisTolerance = 45;
// A lane leaving a junction within 45 degrees of a way counts as that way.
constexpr float kStraightCosine = 0.7071f;

// Folding by 180 makes both directions of a road agree, so facing arms share a phase: 180 folds to
// 0 and 350 to 170, both north-south, while 90 and 270 fold to 90, east-west. Exactly 45 or 135
// counts as east-west, since both comparisons are strict.
bool RunsNorthSouth(float heading) {
    const float folded = std::fmod(std::fabs(heading), 180.0f);
    return folded < kAxisTolerance || folded > 180 - kAxisTolerance;
}

engine::GameObject& Zone(engine::Scene& scene, engine::GameObject& root, const std::string& name, Vector3 centre,
                         Vector3 size, float heading) {
    auto& zone = scene.CreateObject(name, &root);
    zone.layer = kBusSensorLayer;
    zone.transform().SetPosition(centre);
    zone.transform().SetRotation(engine::Quaternion::Euler(0, heading, 0));
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    // A trigger reports the bus without blocking it; a solid box here would stand like a wall
    // across the lane.
    box.SetTrigger(true);
    return zone;
}

// The zone over the last stretch of a lane before its stop line.
Vector3 ApproachCentre(Vector3 line, float heading) {
    // Stepping back half of the 12 m length puts the box's far face on the line and its near face
    // 12 m before it. The 1.5 m lift rests the 3 m high box on the line's own height.
    return line - LaneMath::Forward(heading) * (RuleZoneBuilder::kApproachLength / 2) +
           Vector3{0, RuleZoneBuilder::kZoneHeight / 2, 0};
}

// The stop line under a signal post: same junction, same traffic.
const StopLine* LineOf(const CityMap& city, const SignalPost& post) {
    for (const StopLine& line : city.stopLines) {
        if (line.signal && line.junction == post.junction && std::fabs(line.heading - post.heading) < 1) return &line;
    }
    // Without a matching line, AddSignal lays the zone back from the post's own position instead.
    return nullptr;
}

// The radius is 5 % larger than that of the housing's lamp, so a lit lamp covers the dark one
// behind it right to the rim.
std::shared_ptr<const engine::Mesh> LampMesh(engine::Color color) {
    return engine::MeshBuilder()
        .Cylinder({}, CityBuilder::kSignalLampRadius * 1.05f, CityBuilder::kSignalLampDepth, color, 10)
        .Build();
}

// Half the zone's length back from its centre, against the direction of travel: a zone 60 m long
// is entered 30 m before its centre.
Vector3 EntryOf(const SpeedZone& zone) { return zone.center - LaneMath::Forward(zone.heading) * (zone.size.z / 2); }

// Rounded to a whole number for names and sentences only: 49.6 reads "50", while the speed check
// still judges against 49.6.
std::string LimitOf(const SpeedZone& zone) { return std::to_string(std::lround(zone.limitKmh)); }

// The junction a limited lane leaves: the nearest one behind its entry.
int StartJunction(const CityMap& city, const SpeedZone& zone) {
    const Vector3 entry = EntryOf(zone);
    const auto nearest = std::min_element(city.junctions.begin(), city.junctions.end(), [&](Vector3 a, Vector3 b) {
        return Vector3::Distance(LaneMath::Flat(a), LaneMath::Flat(entry)) <
               Vector3::Distance(LaneMath::Flat(b), LaneMath::Flat(entry));
    });
    // A city without junctions gives -1. When two junctions are equally near, the one earlier in
    // the city's list wins.
    return nearest == city.junctions.end() ? -1 : static_cast<int>(nearest - city.junctions.begin());
}

// The order here is also the order in which a sentence lists its limits, because SpeedWarning
// sorts by this value.
enum class Way { Ahead, Left, Right };

struct Limit {
    std::string kmh;
    Way way;
};

const char* WayName(Way way) {
    if (way == Way::Left) return "to the left";
    if (way == Way::Right) return "to the right";
    return "ahead";
}

// Needs at least one limit, so SpeedWarning returns before calling it with none. Limits of 40
// ahead and 30 left give "Speed limits: 40 km/h ahead, 30 km/h to the left."
std::string Sentence(const std::vector<Limit>& limits) {
    if (limits.size() == 1 && limits.front().way == Way::Ahead)
        return "Speed limit " + limits.front().kmh + " km/h ahead. Slow down.";
    if (limits.size() == 1)
        return "Speed limit " + limits.front().kmh + " km/h on the road " + WayName(limits.front().way) + ".";
    std::string sentence = "Speed limits:";
    for (std::size_t i = 0; i < limits.size(); ++i)
        sentence += (i == 0 ? " " : ", ") + limits[i].kmh + " km/h " + WayName(limits[i].way);
    return sentence + ".";
}

// Every limited lane a bus coming up to `line` may go on into, but the one
// back along its own road; empty when there is none.
std::string SpeedWarning(const CityMap& city, const StopLine& line) {
    const Vector3 in = LaneMath::Forward(line.heading);
    std::vector<Limit> limits;
    for (const SpeedZone& zone : city.speedZones) {
        if (StartJunction(city, zone) != line.junction) continue;
        const Vector3 out = LaneMath::Forward(zone.heading);
        // A cosine below -0.7071 means the lane points more than 135 degrees away from the bus's
        // heading, which is the road it came in on.
        if (Vector3::Dot(in, out) < -kStraightCosine) continue;
        // This is the sine of the turn, positive to the right. A lane bearing 30 degrees right
        // gives 0.5 and still counts as ahead; one at 60 degrees gives 0.87 and counts as right.
        const float right = Vector3::Dot(out, LaneMath::Right(in));
        const Way way = right > kStraightCosine ? Way::Right : right < -kStraightCosine ? Way::Left : Way::Ahead;
        limits.push_back({LimitOf(zone), way});
    }
    // The stable sort keeps lanes that go the same way in the city's order, so the sentence comes
    // out the same on each build.
    std::stable_sort(limits.begin(), limits.end(), [](const Limit& a, const Limit& b) { return a.way < b.way; });
    return limits.empty() ? std::string() : Sentence(limits);
}

}  // namespace

RuleZoneBuilder::Built RuleZoneBuilder::Build(engine::Scene& scene, const CityMap& city, engine::Text* banner,
                                              engine::AudioSource* signSound) {
    Built built;
    auto& root = scene.CreateObject(kRootName);
    built.root = &root;
    for (const SignalPost& post : city.signalPosts)
        built.signals.emplace_back(&AddSignal(scene, root, city, post, banner));
    // Lines with a light are left out because AddSignal already puts a zone over that approach; a
    // stop check there would demand a stop even on green.
    for (const StopLine& line : city.stopLines) {
        if (!line.signal) AddStopCheck(scene, root, line, banner);
    }
    for (const SpeedZone& zone : city.speedZones) AddSpeedCheck(scene, root, zone, banner);
    AddSpeedWarnings(scene, root, city, banner, signSound);
    return built;
}

TrafficSignal& RuleZoneBuilder::AddSignal(engine::Scene& scene, engine::GameObject& root, const CityMap& city,
                                          const SignalPost& post, engine::Text* banner) {
    // The number is the post's index, found from its address, so `post` must be an element of
    // city.signalPosts itself; a copy would make the subtraction meaningless.
    const std::string name = "TrafficSignal" + std::to_string(&post - city.signalPosts.data());
    const StopLine* line = LineOf(city, post);
    const Vector3 at = line ? line->center : post.position;
    auto& zone = Zone(scene, root, name, ApproachCentre(at, post.heading),
                      {city.laneWidth, kZoneHeight, kApproachLength}, post.heading);
    auto& signal = zone.AddComponent<TrafficSignal>();
    signal.texttype = banner;
    // Only the two axes are told apart, so the arms of one axis start together and those of the
    // other axis wait out the delay.
    signal.startDelay = RunsNorthSouth(post.heading) ? 0 : kCrossArmDelay;
    AddLamps(scene, signal, city, post);
    return signal;
}

void RuleZoneBuilder::AddLamps(engine::Scene& scene, TrafficSignal& signal, const CityMap& city,
                               const SignalPost& post) {
    // Built on the first call and then shared by the lamps of all signals, so more posts add no
    // more lamp meshes.
    static const auto red = LampMesh(P::kSignalRed);
    static const auto yellow = LampMesh(P::kSignalAmber);
    static const auto green = LampMesh(P::kSignalGreen);
    const struct {
        const char* name;
        const std::shared_ptr<const engine::Mesh>& mesh;
        engine::Color glow;
        engine::Ref<engine::GameObject>& slot;
    } lamps[] = {{"Red", red, P::kSignalRed, signal.Red},
                 {"Yellow", yellow, P::kSignalAmber, signal.Yellow},
                 {"Green", green, P::kSignalGreen, signal.Green}};
    // Against the post's heading means towards the drivers coming up to it, so the lit face lies
    // in front of the dark lamp and the two do not flicker through each other.
    const Vector3 proud = -LaneMath::Forward(post.heading) * kLitProud;
    // The index picks both the table row and the place on the post, so the rows must stay in the
    // order SignalLamp counts in, and kSignalLamps must not exceed the three rows.
    for (int i = 0; i < CityBuilder::kSignalLamps; ++i) {
        auto& lamp = scene.CreateObject(lamps[i].name, &signal.gameObject());
        lamp.transform().SetPosition(CityBuilder::SignalLamp(post, city.kerbHeight, i) + proud);
        lamp.transform().SetRotation(CityBuilder::SignalFacing(post.heading));
        auto& renderer = lamp.AddComponent<engine::MeshRenderer>();
        renderer.shape = lamps[i].mesh;
        renderer.material.emission = lamps[i].glow;
        renderer.castShadows = false;
        // Every light starts red, as the cycle does.
        lamp.SetActive(i == 0);
        // The slot refers to the signal's own Red, Yellow or Green, so this assignment is what
        // gives the signal its lamps.
        lamps[i].slot = &lamp;
    }
}

void RuleZoneBuilder::AddStopCheck(engine::Scene& scene, engine::GameObject& root, const StopLine& line,
                                   engine::Text* banner) {
    // The name carries only the junction number, so several stop lines at one junction yield zones
    // of the same name.
    auto& zone = Zone(scene, root, "StopChecker" + std::to_string(line.junction),
                      ApproachCentre(line.center, line.heading), {line.width, kZoneHeight, kApproachLength},
                      line.heading);
    zone.AddComponent<StopChecker>().texttype = banner;
}

void RuleZoneBuilder::AddSpeedCheck(engine::Scene& scene, engine::GameObject& root, const SpeedZone& zone,
                                    engine::Text* banner) {
    const Vector3 entry = EntryOf(zone);
    const std::string limit = LimitOf(zone);
    // The gate is centred on the entry and 1 m deep, so it reaches half a metre to either side of
    // it and catches the speed at the moment of entering.
    auto& gate = Zone(scene, root, "SpeedChecker" + limit, entry, {zone.size.x, kZoneHeight, kGateDepth}, zone.heading);
    auto& check = gate.AddComponent<SpeedChecker>();
    check.Speed = zone.limitKmh;
    check.Message = banner;
}

// One warning per way into a junction where limited lanes start, telling
// every limit a bus may turn or drive on into; a lane starting where the
// city has no stop lines is warned on its own straight approach.
void RuleZoneBuilder::AddSpeedWarnings(engine::Scene& scene, engine::GameObject& root, const CityMap& city,
                                       engine::Text* banner, engine::AudioSource* signSound) {
    const auto warn = [&](const std::string& name, Vector3 at, float heading, std::string sentence) {
        auto& zone = Zone(scene, root, name, at, {city.laneWidth, kZoneHeight, kGateDepth}, heading);
        auto& sign = zone.AddComponent<SignMessage>();
        sign.textmessage = std::move(sentence);
        sign.texttype = banner;
        sign.sound = signSound;
    };
    // With the line at 0, the warning gate is centred at -24 m and the junction's own zone begins
    // at -12 m, so the driver meets the warning first.
    for (std::size_t k = 0; k < city.stopLines.size(); ++k) {
        const StopLine& line = city.stopLines[k];
        const std::string sentence = SpeedWarning(city, line);
        if (!sentence.empty())
            warn("SignMessage" + std::to_string(k),
                 line.center - LaneMath::Forward(line.heading) * kWarningBeforeLine + Vector3{0, kZoneHeight / 2, 0},
                 line.heading, sentence);
    }
    for (const SpeedZone& zone : city.speedZones) {
        const int start = StartJunction(city, zone);
        // One stop line at the starting junction is enough to skip the lane here, since the loop
        // above has already dealt with that junction's approaches.
        const bool approached = std::any_of(city.stopLines.begin(), city.stopLines.end(),
                                            [start](const StopLine& line) { return line.junction == start; });
        if (approached) continue;
        warn("SignMessage" + LimitOf(zone), EntryOf(zone) - LaneMath::Forward(zone.heading) * kWarningAhead,
             zone.heading, Sentence({{LimitOf(zone), Way::Ahead}}));
    }
}

}  // namespace driving
