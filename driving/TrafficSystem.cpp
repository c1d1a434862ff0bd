#include "driving/TrafficSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "driving/CityGenerator.h"
#include "driving/DrivingFailRule.h"
#include "driving/DrivingLayers.h"
#include "driving/LaneMath.h"
#include "driving/TrafficPass.h"
#include "driving/TrafficSignal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldPalette.h"
#include "engine/vehicle/CarModel.h"
#include "engine/vehicle/Vehicle.h"

namespace driving {
namespace {

using engine::Vector3;

constexpr float kMetresPerKmh = 1 / 3.6f;
// Metres between the track's speed limits looked at ahead, and how many
// (the one under the car and every step up to the look-ahead).
constexpr float kSpeedSampleStep = 5;
constexpr std::size_t kSpeedSamples = static_cast<std::size_t>(TrafficSystem::kLookAhead / kSpeedSampleStep) + 1;
// Rounding room for skipping what lies clearly off the way ahead.
constexpr float kExtentSlack = 0.01f;
// Cosine above which two directions count as one way (or, negated, opposite).
constexpr float kParallel = 0.9f;
constexpr Vector3 kCarBody{1.9f, 1.5f, 2 * TrafficCar::kHalfLength};
// Metres between the points of a passing car's way that others keep off,
// and how far past its end they reach.
constexpr float kPassingStep = 2;
constexpr float kPassingBeyond = 6;
// Steps of the look at how long a car takes to cross a junction, and how
// many: farther than from any car deciding to the end of its crossing.
constexpr float kTimingStep = 1;
constexpr std::size_t kTimingSamples = 96;
constexpr Vector3 kShapeSizes[] = {{1.8f, 1.5f, 4.1f}, {1.85f, 1.45f, 4.6f}, {2.0f, 2.1f, 4.6f}};

// Every shape in every paint, built once per run: each drive's traffic shares them.
const std::vector<std::shared_ptr<const engine::Mesh>>& CarModels() {
    static const auto models = [] {
        std::vector<std::shared_ptr<const engine::Mesh>> built;
        for (const auto& shape :
             {engine::CarModel::Shape::Hatchback, engine::CarModel::Shape::Saloon, engine::CarModel::Shape::Van}) {
            for (engine::Color paint : engine::WorldPalette::kCarPaints)
                built.push_back(engine::CarModel::Build(shape, kShapeSizes[static_cast<int>(shape)], paint));
        }
        return built;
    }();
    return models;
}

float AngleBetween(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180 ? 360 - d : d;
}

}  // namespace

void TrafficSystem::Configure(std::shared_ptr<const CityMap> city, std::vector<engine::Ref<TrafficSignal>> signals) {
    city_ = std::move(city);
    graph_ = std::make_unique<RoadGraph>(*city_);
    laneSignal_.assign(graph_->lanes().size(), {});
    for (std::size_t i = 0; i < city_->signalPosts.size() && i < signals.size(); ++i) {
        const SignalPost& post = city_->signalPosts[i];
        for (std::size_t lane = 0; lane < graph_->lanes().size(); ++lane) {
            const RoadGraph::Lane& l = graph_->lanes()[lane];
            if (l.to == post.junction && AngleBetween(LaneMath::Heading(l.direction), post.heading) < 1)
                laneSignal_[lane] = signals[i];
        }
    }
}

const TrafficSignal* TrafficSystem::SignalOf(int lane) const {
    return laneSignal_[static_cast<std::size_t>(lane)].get();
}

void TrafficSystem::Start() {
    // Every sensor answers the bus alone: pairs of a car and a sensor would
    // be tested every step for nothing.
    engine::Physics::IgnoreLayerCollision(kTrafficLayer, kBusSensorLayer);
    for (engine::GameObject* root : gameObject().scene().roots()) {
        for (auto* surface : root->GetComponentsInChildren<engine::NavMeshSurface>(true))
            walkways_.emplace_back(surface);
    }
    for (int i = 0; i < maxCars; ++i) SpawnUnseen(true);
}

void TrafficSystem::FixedUpdate() {
    if (!graph_) return;
    RemoveFar();
    spawnTimer_ -= engine::Time::Get().fixedDeltaTime();
    if (spawnTimer_ <= 0 && static_cast<int>(cars_.size()) < maxCars) {
        spawnTimer_ = kSpawnPeriod;
        SpawnUnseen(false);
    }
    GatherObstacles();
    for (const auto& car : cars_) {
        if (car) Drive(*car, engine::Time::Get().fixedDeltaTime());
    }
}

void TrafficSystem::GatherObstacles() {
    obstacles_.clear();
    for (const auto& car : cars_) {
        if (car)
            obstacles_.push_back(
                {car->position(), TrafficCar::kHalfLength, TrafficCar::kHalfWidth, car.get(), Kind::Car});
    }
    AddBus();
    AddPassingWays();
    for (const auto& surface : walkways_) {
        if (!surface || !surface->gameObject().activeInHierarchy()) continue;
        for (const auto& person : surface->agents()) {
            if (person)
                obstacles_.push_back({person->transform().position(), kPersonHalf, kPersonHalf, nullptr, Kind::Person});
        }
    }
    // In order across the city, so each car looks only at what lies across its way.
    std::sort(obstacles_.begin(), obstacles_.end(),
              [](const Obstacle& a, const Obstacle& b) { return a.position.x < b.position.x; });
    widest_ = 0;
    for (const Obstacle& other : obstacles_) widest_ = std::max(widest_, other.halfWidth);
}

// The bus by the points of its outline: each is an obstacle of no size, so
// a bus across a lane is in the way wherever it reaches into it.
void TrafficSystem::AddBus() {
    const auto* bus = engine::Vehicle::ActivePlayer();
    busThere_ = bus != nullptr;
    if (!bus) return;
    bus_ = engine::BusFootprint::Of(*bus);
    busVelocity_ = LaneMath::Flat(bus->rigidbody().velocity());
    busOutlineCount_ = 0;
    for (const auto& part : bus_.parts()) {
        const std::span<Vector3> rest(busOutline_.data() + busOutlineCount_, busOutline_.size() - busOutlineCount_);
        busOutlineCount_ += part.Outline(TrafficPass::kOutlineSpacing, rest);
    }
}

// A car going round the bus keeps the other lane for itself from where it
// is to a little past its way's end: cars coming down it stand before that.
void TrafficSystem::AddPassingWays() {
    for (const auto& car : cars_) {
        if (!car || !car->passing()) continue;
        for (float at = car->along(); at < car->passEnd(); at += kPassingStep)
            obstacles_.push_back({car->track().At(at), 0, 0, car.get(), Kind::Passing});
        const Vector3 end = car->track().At(car->passEnd()) + car->passAside();
        const Vector3 on = car->track().DirectionAt(car->passEnd());
        for (float beyond = 0; beyond <= kPassingBeyond; beyond += kPassingStep)
            obstacles_.push_back({end + on * beyond, 0, 0, car.get(), Kind::Passing});
    }
}

void TrafficSystem::Drive(TrafficCar& car, float seconds) {
    car.Plan(*graph_, CityGenerator::kStopLineDistance);
    Ahead ahead = ClearAhead(car);
    if (ahead.kind == Kind::Bus && car.stoppedFor > TrafficPass::kWaitSeconds && busThere_) GetRoundTheBus(car, ahead);
    const float free = FreeDistance(car, ahead);
    const float stopping = std::sqrt(2 * kComfortBrake * std::max(0.0f, free));
    const float target = std::min(SpeedAllowed(car), stopping);
    float speed = car.speed();
    speed = target > speed ? std::min(target, speed + kAccel * seconds)
                           : std::max(target, speed - kHardBrake * seconds);
    float metres = std::clamp(speed * seconds, 0.0f, std::max(0.0f, free));
    if (WouldTouchBus(car, metres)) {
        speed = 0;
        metres = 0;
    }
    car.SetSpeed(speed);
    car.Advance(metres, seconds);
}

// Behind the bus in its lane the car goes round it; at a stop line with the
// bus across its way over the junction it takes another way, now and then.
void TrafficSystem::GetRoundTheBus(TrafficCar& car, Ahead& ahead) {
    if (TrafficPass::Try(car, bus_, cars_, city_->laneWidth, kSideClearance)) {
        ahead = ClearAhead(car);
        return;
    }
    if (car.junctions().empty() || car.sinceReroute < TrafficPass::kWaitSeconds) return;
    const TrafficCar::Junction& next = car.junctions().front();
    if (next.entered || next.line - car.along() - TrafficCar::kHalfLength > kAtLine) return;
    car.Reroute(*graph_, CityGenerator::kStopLineDistance);
    ahead = ClearAhead(car);
}

// The last guard: whatever the look ahead missed (the bus moving into the
// car's way from the side), a car never drives into the bus.
bool TrafficSystem::WouldTouchBus(const TrafficCar& car, float metres) const {
    if (!busThere_) return false;
    const float near = bus_.Radius() + TrafficCar::kHalfLength + kTouchMargin + metres;
    const Vector3 apart = LaneMath::Flat(car.position()) - bus_.parts().front().centre;
    if (Vector3::Dot(apart, apart) > near * near) return false;
    const float along = car.along() + metres;
    const engine::BusFootprint::Part pose{LaneMath::Flat(car.track().At(along)), car.track().DirectionAt(along),
                                          TrafficCar::kHalfLength, TrafficCar::kHalfWidth};
    for (const auto& part : bus_.parts()) {
        if (part.Overlaps(pose, kTouchMargin)) return true;
    }
    return false;
}

float TrafficSystem::FreeDistance(TrafficCar& car, const Ahead& ahead) {
    const float clear = ahead.clear;
    float free = clear - kStandingGap;
    for (TrafficCar::Junction& junction : car.junctions()) {
        if (junction.entered) continue;
        const float toLine = junction.line - car.along() - TrafficCar::kHalfLength;
        // Taken as soon as the car cannot stop before the line any more, so
        // a car deciding later in the same step already sees it.
        if (MustWaitAt(car, junction, clear)) {
            free = std::min(free, toLine);
        } else if (toLine < Braking(car.speed()) + kAtLine) {
            junction.entered = true;
        }
        break;
    }
    return free;
}

// Metres from the car's front to the nearest thing on its way ahead.
TrafficSystem::Ahead TrafficSystem::ClearAhead(const TrafficCar& car) const {
    Ahead nearest{kLookAhead, Kind::Car};
    const Vector3 at = LaneMath::Flat(car.position());
    const TrafficTrack::Extent way = car.track().Stretch(car.along(), kLookAhead);
    // Wider than any obstacle's reach: what lies beyond it across x is off the way.
    const float across = TrafficCar::kHalfWidth + widest_ + kSideClearance + kExtentSlack;
    const auto first = std::lower_bound(obstacles_.begin(), obstacles_.end(), way.minX - across,
                                        [](const Obstacle& o, float x) { return o.position.x < x; });
    for (auto it = first; it != obstacles_.end() && it->position.x <= way.maxX + across; ++it) {
        if (it->car != &car) Consider(car, at, way, *it, {car.along(), kLookAhead}, nearest);
    }
    BusAhead(car, at, way, nearest);
    return nearest;
}

// Whether the obstacle lies on the car's way ahead, nearer than the nearest yet.
void TrafficSystem::Consider(const TrafficCar& car, Vector3 at, const TrafficTrack::Extent& way, const Obstacle& other,
                             Stretch looked, Ahead& nearest) const {
    // Out of reach of the way ahead, however it turns.
    const Vector3 apart = LaneMath::Flat(other.position) - at;
    if (Vector3::Dot(apart, apart) > kLookAhead * kLookAhead) return;
    const float reach = TrafficCar::kHalfWidth + other.halfWidth + kSideClearance;
    if (!way.Within(other.position, reach + kExtentSlack)) return;
    const auto seen = car.track().Project(other.position, looked.from, looked.span, reach + kExtentSlack);
    if (seen.distance <= car.along() + 0.1f || seen.offset > reach) return;
    const float extra = other.kind == Kind::Bus ? kBusGap - kStandingGap : 0;
    const float clear = seen.distance - car.along() - TrafficCar::kHalfLength - other.halfLength - extra;
    if (clear < nearest.clear) nearest = {clear, other.kind};
}

// The bus's outline points, looked at only when the bus as a whole comes
// within reach of the car's way.
void TrafficSystem::BusAhead(const TrafficCar& car, Vector3 at, const TrafficTrack::Extent& way, Ahead& nearest) const {
    if (!busThere_) return;
    const Vector3 centre = bus_.parts().front().centre;
    const float reach = bus_.Radius() + TrafficCar::kHalfWidth + kSideClearance + kExtentSlack;
    const Vector3 apart = centre - at;
    const float far = kLookAhead + reach;
    if (Vector3::Dot(apart, apart) > far * far || !way.Within(centre, reach)) return;
    const auto seen = car.track().Project(centre, car.along(), kLookAhead, reach);
    if (seen.offset > reach) return;
    // Every outline point lies within reach of the bus's middle: only the
    // track that near it is looked at for them.
    const float from = std::max(car.along(), seen.distance - 2 * reach);
    const Stretch near{from, std::min(4 * reach, car.along() + kLookAhead - from)};
    for (std::size_t i = 0; i < busOutlineCount_; ++i)
        Consider(car, at, way, {busOutline_[i], 0, 0, nullptr, Kind::Bus}, near, nearest);
}

bool TrafficSystem::MustWaitAt(TrafficCar& car, TrafficCar::Junction& junction, float clearAhead) {
    const float toLine = junction.line - car.along() - TrafficCar::kHalfLength;
    const bool atLine = toLine < kAtLine;
    const auto& signal = laneSignal_[static_cast<std::size_t>(junction.lane)];
    const bool canStop = toLine > Braking(car.speed()) - kAtLine;
    // Too near to stop in comfort when the light changed: carry on through.
    if (signal && !signal->IsGreen && canStop) return true;
    if (signal && canStop && TooLateForGreen(car, junction, *signal)) return true;
    if (!signal && junction.stopTurn == 0) {
        if (!atLine || car.speed() >= TrafficCar::kStandstill || car.stoppedFor < kSignWait) return true;
        junction.stopTurn = ++stopTurns_;
    }
    // Never into a junction without room beyond it.
    const float room = junction.clear - car.along() + TrafficCar::kHalfLength + kStandingGap;
    if (clearAhead < room - TrafficCar::kHalfLength && clearAhead < kLookAhead) return true;
    return JunctionTaken(car, junction);
}

// Whether the car, deciding now, would still be in the junction when the
// crossing arm's green begins: then it waits for its next green. Worked out
// only near the line, where the choice is made.
bool TrafficSystem::TooLateForGreen(const TrafficCar& car, const TrafficCar::Junction& junction,
                                    const TrafficSignal& signal) const {
    const float toLine = junction.line - car.along() - TrafficCar::kHalfLength;
    if (toLine > Braking(car.speed()) + 2 * kAtLine) return false;
    return SecondsTo(car, junction.clear) > signal.SecondsLeft() + kCrossingGreenGap;
}

float TrafficSystem::SecondsTo(const TrafficCar& car, float distance) const {
    std::array<float, kTimingSamples> limits{};
    car.track().SpeedsAlong(car.along(), kTimingStep, limits);
    float speed = car.speed();
    float seconds = 0;
    const auto steps = std::min(limits.size() - 1,
                                static_cast<std::size_t>(std::max(0.0f, distance - car.along()) / kTimingStep));
    for (std::size_t k = 0; k < steps; ++k) {
        // The speed allowed here, slowing in time for the next stretch.
        const float here = limits[k] * kMetresPerKmh;
        const float next = limits[k + 1] * kMetresPerKmh;
        const float allowed = std::min(here, std::sqrt(next * next + 2 * kComfortBrake * kTimingStep));
        const float reached = std::min(allowed, std::sqrt(speed * speed + 2 * kAccel * kTimingStep));
        seconds += 2 * kTimingStep / std::max(speed + reached, kMetresPerKmh);
        speed = reached;
    }
    return seconds;
}

// Taken by a car crossing the way, or at a stop sign by a car whose stop
// there was done first: without that order the car that looks first would
// always win and another could wait for ever.
bool TrafficSystem::JunctionTaken(const TrafficCar& car, const TrafficCar::Junction& junction) const {
    if (BusTakes(junction)) return true;
    for (const auto& other : cars_) {
        if (!other || other.get() == &car) continue;
        for (const TrafficCar::Junction& theirs : std::as_const(*other).junctions()) {
            if (theirs.junction != junction.junction || !Conflict(junction, theirs)) continue;
            if (theirs.entered) return true;
            if (theirs.stopTurn > 0 && theirs.stopTurn < junction.stopTurn) return true;
        }
    }
    return false;
}

// The bus moving in the junction's middle, coming at it, or waiting at its
// line on green takes it from every arm but its own (cars behind it keep
// their gap): which way it goes nobody knows. Standing in it, it is in the
// way only of the cars its outline blocks.
bool TrafficSystem::BusTakes(const TrafficCar::Junction& junction) const {
    if (!busThere_) return false;
    const auto& body = bus_.parts().front();
    if (Vector3::Dot(body.forward, junction.arriving) > kParallel) return false;
    const Vector3 apart = body.centre - LaneMath::Flat(city_->junctions[static_cast<std::size_t>(junction.junction)]);
    const float distance = apart.Length();
    const bool moving = busVelocity_.Length() > TrafficCar::kStandstill;
    if (distance < TrafficCar::kJunctionCore + body.halfLength) return moving;
    if (distance > CityGenerator::kStopLineDistance + body.halfLength + kBusComingFrom) return false;
    if (moving) return -Vector3::Dot(busVelocity_, apart) > TrafficCar::kStandstill * distance;
    return WaitsOnGreen(junction.junction, apart / std::max(distance, kExtentSlack));
}

// Standing at the junction facing it, in a lane whose light shows green.
bool TrafficSystem::WaitsOnGreen(int junction, Vector3 outward) const {
    const Vector3 facing = bus_.parts().front().forward;
    if (-Vector3::Dot(facing, outward) < kParallel) return false;
    for (std::size_t lane = 0; lane < laneSignal_.size(); ++lane) {
        const RoadGraph::Lane& l = graph_->lanes()[lane];
        if (l.to != junction || Vector3::Dot(l.direction, facing) < kParallel) continue;
        if (const auto* light = laneSignal_[lane].get()) return light->IsGreen;
    }
    return false;
}

// Whether two ways across one junction meet. Ways into one lane always do.
// A right turn keeps to its corner and meets no other way; cars from one
// arm follow each other; cars from opposite arms pass each other unless one
// turns left across the other; crossing arms meet.
bool TrafficSystem::Conflict(const TrafficCar::Junction& mine, const TrafficCar::Junction& theirs) {
    if (mine.lane == theirs.lane) return false;
    if (Vector3::Dot(mine.leaving, theirs.leaving) > kParallel) return true;
    using Turn = TrafficCar::Junction::Turn;
    if (mine.turn == Turn::Right || theirs.turn == Turn::Right) return false;
    const bool opposite = Vector3::Dot(mine.arriving, theirs.arriving) < -kParallel;
    return !opposite || mine.turn == Turn::Left || theirs.turn == Turn::Left;
}

float TrafficSystem::Braking(float speed) { return speed * speed / (2 * kComfortBrake); }

// The speed the way ahead allows: slowing in time for each slower stretch.
float TrafficSystem::SpeedAllowed(const TrafficCar& car) const {
    std::array<float, kSpeedSamples> speeds{};
    car.track().SpeedsAlong(car.along(), kSpeedSampleStep, speeds);
    float allowed = speeds[0] * kMetresPerKmh;
    for (std::size_t k = 1; k < speeds.size(); ++k) {
        const float ahead = static_cast<float>(k) * kSpeedSampleStep;
        const float limit = speeds[k] * kMetresPerKmh;
        allowed = std::min(allowed, std::sqrt(limit * limit + 2 * kComfortBrake * ahead));
    }
    return allowed;
}

void TrafficSystem::SpawnUnseen(bool filling) {
    const auto& lanes = graph_->lanes();
    for (int attempt = 0; attempt < kSpawnTries; ++attempt) {
        const int lane = engine::Random::Get().Range(0, static_cast<int>(lanes.size()));
        const RoadGraph::Lane& l = lanes[static_cast<std::size_t>(lane)];
        const float from = CityGenerator::kStopLineDistance + TrafficCar::kHalfLength;
        const float to = l.length - CityGenerator::kStopLineDistance - kSpawnGap;
        if (to <= from) continue;
        const float along = engine::Random::Get().Range(from, to);
        const Vector3 at = graph_->At(lane, along);
        if (!Unseen(at, filling) || !LaneClear(at)) continue;
        Spawn(lane, along);
        return;
    }
}

bool TrafficSystem::Unseen(Vector3 at, bool filling) const {
    const float distance = LaneMath::Flat(at - BusPosition()).Length();
    if (distance > kSpawnFar) return false;
    if (filling) return distance > kSpawnNear / 2;
    if (distance < kSpawnNear) return false;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || distance > kSightDistance) return true;
    const Vector3 eye = camera->transform().position();
    const Vector3 look = camera->transform().rotation() * Vector3::forward();
    return Vector3::Dot(at - eye, look) < 0;
}

bool TrafficSystem::LaneClear(Vector3 at) const {
    for (const auto& car : cars_) {
        if (car && LaneMath::Flat(car->position() - at).Length() < kSpawnGap) return false;
    }
    return LaneMath::Flat(BusPosition() - at).Length() >= kSpawnGap;
}

TrafficCar& TrafficSystem::Spawn(int lane, float along) {
    auto& object = gameObject().scene().CreateObject("TrafficCar" + std::to_string(made_++), &gameObject());
    object.tag = DrivingFailRule::kCarTag;
    object.layer = kTrafficLayer;
    auto& car = object.AddComponent<TrafficCar>();
    car.Place(*graph_, lane, along);
    object.transform().SetPosition(car.position());
    object.transform().SetRotation(
        engine::Quaternion::LookRotation(graph_->lanes()[static_cast<std::size_t>(lane)].direction));
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    const auto& models = CarModels();
    renderer.shape = models[static_cast<std::size_t>(engine::Random::Get().Range(0, static_cast<int>(models.size())))];
    object.AddComponent<engine::Rigidbody>().SetKinematic(true);
    auto& body = object.AddComponent<engine::BoxCollider>();
    body.SetSize(kCarBody);
    body.SetCenter({0, kCarBody.y / 2, 0});
    car.SetSpeed(RoadGraph::kCruiseKmh * kMetresPerKmh * 0.5f);
    cars_.emplace_back(&car);
    return car;
}

void TrafficSystem::RemoveFar() {
    const Vector3 bus = BusPosition();
    std::erase_if(cars_, [&](const engine::Ref<TrafficCar>& car) {
        if (!car) return true;
        if (LaneMath::Flat(car->position() - bus).Length() <= kRemoveFar) return false;
        gameObject().scene().Destroy(car->gameObject());
        return true;
    });
}

Vector3 TrafficSystem::BusPosition() const {
    const auto* bus = engine::Vehicle::ActivePlayer();
    return bus ? bus->transform().position() : city_->freeDriveStart;
}

}  // namespace driving
