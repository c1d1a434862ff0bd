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
constexpr engine::Color kPaints[] = {{0.85f, 0.1f, 0.1f, 1}, {0.1f, 0.3f, 0.8f, 1}, {0.95f, 0.95f, 0.95f, 1},
                                     {0.15f, 0.15f, 0.17f, 1}, {0.95f, 0.75f, 0.1f, 1}, {0.2f, 0.6f, 0.3f, 1}};
constexpr Vector3 kShapeSizes[] = {{1.8f, 1.5f, 4.1f}, {1.85f, 1.45f, 4.6f}, {2.0f, 2.1f, 4.6f}};

// Every shape in every paint, built once per run: each drive's traffic shares them.
const std::vector<std::shared_ptr<const engine::Mesh>>& CarModels() {
    static const auto models = [] {
        std::vector<std::shared_ptr<const engine::Mesh>> built;
        for (const auto& shape : {engine::CarModel::Shape::Hatchback, engine::CarModel::Shape::Saloon,
                                  engine::CarModel::Shape::Van}) {
            for (engine::Color paint : kPaints)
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

const TrafficSignal* TrafficSystem::SignalOf(int lane) const { return laneSignal_[static_cast<std::size_t>(lane)].get(); }

void TrafficSystem::Start() {
    // Every sensor answers the bus alone: pairs of a car and a sensor would
    // be tested every step for nothing.
    engine::Physics::IgnoreLayerCollision(kTrafficLayer, kBusSensorLayer);
    for (engine::GameObject* root : gameObject().scene().roots()) {
        for (auto* surface : root->GetComponentsInChildren<engine::NavMeshSurface>(true)) walkways_.emplace_back(surface);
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
        if (car) obstacles_.push_back({car->position(), TrafficCar::kHalfLength, TrafficCar::kHalfWidth, car.get()});
    }
    if (const auto* bus = engine::Vehicle::ActivePlayer()) {
        obstacles_.push_back({bus->transform().position(), bus->model().length / 2, bus->model().width / 2, nullptr});
    }
    for (const auto& surface : walkways_) {
        if (!surface || !surface->gameObject().activeInHierarchy()) continue;
        for (const auto& person : surface->agents()) {
            if (person) obstacles_.push_back({person->transform().position(), kPersonHalf, kPersonHalf, nullptr});
        }
    }
    // In order across the city, so each car looks only at what lies across its way.
    std::sort(obstacles_.begin(), obstacles_.end(),
              [](const Obstacle& a, const Obstacle& b) { return a.position.x < b.position.x; });
    widest_ = 0;
    for (const Obstacle& other : obstacles_) widest_ = std::max(widest_, other.halfWidth);
}

void TrafficSystem::Drive(TrafficCar& car, float seconds) {
    car.Plan(*graph_, CityGenerator::kStopLineDistance);
    const float free = FreeDistance(car);
    const float stopping = std::sqrt(2 * kComfortBrake * std::max(0.0f, free));
    const float target = std::min(SpeedAllowed(car), stopping);
    float speed = car.speed();
    speed = target > speed ? std::min(target, speed + kAccel * seconds) : std::max(target, speed - kHardBrake * seconds);
    car.SetSpeed(speed);
    car.Advance(std::clamp(speed * seconds, 0.0f, std::max(0.0f, free)), seconds);
}

float TrafficSystem::FreeDistance(TrafficCar& car) {
    const float clear = ClearAhead(car);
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
float TrafficSystem::ClearAhead(const TrafficCar& car) const {
    float clear = kLookAhead;
    const Vector3 front = car.position();
    const TrafficTrack::Extent way = car.track().Stretch(car.along(), kLookAhead);
    // Wider than any obstacle's reach: what lies beyond it across x is off the way.
    const float across = TrafficCar::kHalfWidth + widest_ + kSideClearance + kExtentSlack;
    const auto first = std::lower_bound(obstacles_.begin(), obstacles_.end(), way.minX - across,
                                        [](const Obstacle& o, float x) { return o.position.x < x; });
    for (auto it = first; it != obstacles_.end() && it->position.x <= way.maxX + across; ++it) {
        const Obstacle& other = *it;
        if (other.car == &car) continue;
        // Out of reach of the way ahead, however it turns.
        const Vector3 apart = LaneMath::Flat(other.position - front);
        if (Vector3::Dot(apart, apart) > kLookAhead * kLookAhead) continue;
        const float reach = TrafficCar::kHalfWidth + other.halfWidth + kSideClearance;
        if (!way.Within(other.position, reach + kExtentSlack)) continue;
        const auto seen = car.track().Project(other.position, car.along(), kLookAhead, reach + kExtentSlack);
        if (seen.distance <= car.along() + 0.1f) continue;
        if (seen.offset > reach) continue;
        clear = std::min(clear, seen.distance - car.along() - TrafficCar::kHalfLength - other.halfLength);
    }
    return clear;
}

bool TrafficSystem::MustWaitAt(TrafficCar& car, TrafficCar::Junction& junction, float clearAhead) {
    const float toLine = junction.line - car.along() - TrafficCar::kHalfLength;
    const bool atLine = toLine < kAtLine;
    const auto& signal = laneSignal_[static_cast<std::size_t>(junction.lane)];
    // Too near to stop in comfort when the light changed: carry on through.
    if (signal && !signal->IsGreen && toLine > Braking(car.speed()) - kAtLine) return true;
    if (!signal && junction.stopTurn == 0) {
        if (!atLine || car.speed() >= TrafficCar::kStandstill || car.stoppedFor < kSignWait) return true;
        junction.stopTurn = ++stopTurns_;
    }
    // Never into a junction without room beyond it.
    const float room = junction.clear - car.along() + TrafficCar::kHalfLength + kStandingGap;
    if (clearAhead < room - TrafficCar::kHalfLength && clearAhead < kLookAhead) return true;
    return JunctionTaken(car, junction);
}

// Taken by a car crossing the way, or at a stop sign by a car whose stop
// there was done first: without that order the car that looks first would
// always win and another could wait for ever.
bool TrafficSystem::JunctionTaken(const TrafficCar& car, const TrafficCar::Junction& junction) const {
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
    object.transform().SetRotation(engine::Quaternion::LookRotation(graph_->lanes()[static_cast<std::size_t>(lane)].direction));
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
