#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "driving/CityGenerator.h"
#include "driving/DrivingFailRule.h"
#include "driving/LaneMath.h"
#include "driving/TrafficPass.h"
#include "driving/TrafficSignal.h"
#include "driving/TrafficSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sdk/AdMediation.h"
#include "engine/vehicle/BusFactory.h"
#include "engine/vehicle/BusFootprint.h"
#include "engine/vehicle/Vehicle.h"
#include "menu/MenuManager.h"
#include "tests/support/GameFixture.h"

namespace {

using driving::TrafficCar;
using driving::TrafficSystem;
using engine::Vector3;

constexpr double kLightCycle = 3 * driving::TrafficSignal::kPhaseSeconds;
constexpr float kPavementAlong = 40;
// Well above the rule's crash speed even if the car has pulled away a little.
constexpr float kRammingKmh = 70;
// A car may queue at a light whose green lasts a third of its cycle, behind
// cars turning left across the oncoming stream, for a few cycles; one
// standing longer is stuck.
constexpr double kStuckSeconds = 4 * kLightCycle;
// Minutes of free drive the suite watches; the soak run sets ten.
constexpr int kSuiteMinutes = 2;

int Minutes() {
    const char* set = std::getenv("BUSLINE_TRAFFIC_MINUTES");
    return set ? std::max(1, std::atoi(set)) : kSuiteMinutes;
}

// The first traffic car the bus hits, as the fail rule on it hears it.
class HitProbe : public engine::Component {
public:
    std::string tag;
    float kmh = 0;
    void OnCollisionEnter(const engine::Collision& hit) override {
        if (!hit.gameObject || hit.gameObject->tag != driving::DrivingFailRule::kCarTag || !tag.empty()) return;
        tag = hit.gameObject->tag;
        kmh = hit.relativeVelocity.Length() * 3.6f;
    }
};

// The tags of whatever a trigger hears come in.
class TriggerProbe : public engine::Component {
public:
    std::vector<std::string> heard;
    void OnTriggerEnter(engine::Collider& other) override { heard.push_back(other.gameObject().tag); }
};

// Free drive with its traffic, the bus parked where the test puts it.
class TrafficTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        // A full-screen ad would send the game to the background and stop the traffic.
        for (const auto kind : {engine::AdKind::Interstitial, engine::AdKind::Rewarded, engine::AdKind::AppOpen})
            engine::AdMediation::Get().SetFill(kind, false);
        RunUntilScene("MainMenu");
        menu::MenuManager::DrivingMode = false;
        engine::SceneManager::Get().LoadScene("GamePlay2");
        RunUntilScene("GamePlay2");
        traffic = Find("traffic_spwaner").GetComponent<TrafficSystem>();
        ASSERT_NE(traffic, nullptr);
        Step();
    }

    void ParkBus(Vector3 at, float yaw) {
        auto* bus = engine::Vehicle::ActivePlayer();
        ASSERT_NE(bus, nullptr);
        bus->rigidbody().MovePosition(at);
        bus->rigidbody().MoveRotation(engine::Quaternion::Euler(0, yaw, 0));
        bus->rigidbody().SetVelocity({});
        Step();
    }

    // Only the cars the test places.
    void EmptyRoads() {
        traffic->maxCars = 0;
        for (const auto& car : traffic->cars()) {
            if (car) car->gameObject().scene().Destroy(car->gameObject());
        }
        Step();
    }

    // A lane that ends under a light, and one that ends at a stop sign.
    int LaneEndingUnderALight(bool light) const {
        for (int lane = 0; lane < static_cast<int>(traffic->graph().lanes().size()); ++lane) {
            if ((traffic->SignalOf(lane) != nullptr) == light) return lane;
        }
        return -1;
    }

    static bool Overlap(const TrafficCar& a, const TrafficCar& b) {
        // Separating axes of two cars seen from above.
        const Vector3 centres = b.position() - a.position();
        for (const TrafficCar* car : {&a, &b}) {
            const Vector3 along = car->heading();
            const Vector3 across = driving::LaneMath::Right(along);
            for (const Vector3 axis : {along, across}) {
                const auto reach = [&](const TrafficCar& c) {
                    return TrafficCar::kHalfLength * std::fabs(Vector3::Dot(c.heading(), axis)) +
                           TrafficCar::kHalfWidth *
                               std::fabs(Vector3::Dot(driving::LaneMath::Right(c.heading()), axis));
                };
                if (std::fabs(Vector3::Dot(centres, axis)) > reach(a) + reach(b)) return false;
            }
        }
        return true;
    }

    TrafficSystem* traffic = nullptr;
};

TEST_F(TrafficTest, CarStopsAtTheLightUntilGreenThenDrivesOn) {
    EmptyRoads();
    const int lane = LaneEndingUnderALight(true);
    ASSERT_GE(lane, 0);
    const auto& road = traffic->graph().lanes()[static_cast<std::size_t>(lane)];
    TrafficCar& car = traffic->Spawn(lane, road.length / 2);
    const auto* light = traffic->SignalOf(lane);
    bool waitedAtRed = false;
    bool wentOnGreen = false;
    int standingOnGreen = 0;
    for (int frame = 0; frame < kLightCycle * 3 * 60 && !wentOnGreen; ++frame) {
        Step();
        const auto& next = car.junctions().front();
        const bool atLine = car.speed() < 0.1f && next.line - car.along() < 6;
        waitedAtRed = waitedAtRed || (atLine && !light->IsGreen);
        standingOnGreen = atLine && light->IsGreen ? standingOnGreen + 1 : 0;
        EXPECT_LT(standingOnGreen, 60) << "a car waits only while the light is not green";
        wentOnGreen = waitedAtRed && car.along() > next.line;
    }
    EXPECT_TRUE(waitedAtRed);
    EXPECT_TRUE(wentOnGreen);
}

// A bus standing where a car comes along lane 0 (the city's south edge,
// heading east, grass to its right): how it stands, and whether the car can
// get by (the other lane is free in every case).
struct StandingBus {
    const char* name;
    enum class Anchor { Centre, Nose, Tail } anchor;
    float along;  // metres along the lane
    float aside;  // metres right of the lane centre
    float yaw;    // degrees from the lane's heading
    bool getsBy;
};

constexpr float kSouthEdgeAlong = 76;  // between the verge's trees
// Standing for a bus is first waiting behind it, then going round it or
// another way; a car standing longer is stuck behind it.
constexpr double kMostStanding = 2 * driving::TrafficPass::kWaitSeconds + 1;
constexpr double kMeetingSeconds = 45;
constexpr float kPastTheBus = 10;
constexpr float kBusStill = 0.2f;  // metres the bus may settle on its wheels
constexpr int kStraightOn = 2;     // lane 0's way on east over its junction

const StandingBus kStandingBuses[] = {
    {"SquareAcrossTheLaneNoseIn", StandingBus::Anchor::Nose, kSouthEdgeAlong, 0.3f, -90, true},
    {"NoseInAtAnAngle", StandingBus::Anchor::Nose, kSouthEdgeAlong, 0.6f, -45, true},
    {"TailInAtAnAngle", StandingBus::Anchor::Tail, kSouthEdgeAlong, 0.6f, 45, true},
    {"AtTheStop", StandingBus::Anchor::Centre, -1, 0, 0, true},
    // Across the junction's east arm: the way straight on is shut.
    {"InTheJunction", StandingBus::Anchor::Centre, driving::CityGenerator::kSpacing + 6, -2, -90, true},
    // Across both lanes nobody gets by: the car waits without touching it.
    {"AcrossBothLanes", StandingBus::Anchor::Centre, kSouthEdgeAlong, -2, -90, false},
};

class TrafficMeetsStandingBus : public TrafficTest, public ::testing::WithParamInterface<StandingBus> {
protected:
    // Puts the bus where the case says and lets it settle on its wheels.
    void StandTheBus(const StandingBus& pose) {
        const auto& lane = traffic->graph().lanes().front();
        const auto& stop = traffic->city().stops.front();
        const float heading = driving::LaneMath::Heading(lane.direction) + pose.yaw;
        const Vector3 forward = driving::LaneMath::Forward(heading);
        const float half = engine::Vehicle::ActivePlayer()->model().length / 2;
        Vector3 at = pose.along < 0
                       ? stop.position
                       : traffic->graph().At(0, pose.along) + driving::LaneMath::Right(lane.direction) * pose.aside;
        if (pose.anchor == StandingBus::Anchor::Nose) at = at - forward * half;
        if (pose.anchor == StandingBus::Anchor::Tail) at = at + forward * half;
        ParkBus(at + Vector3{0, 0.5f, 0}, pose.along < 0 ? stop.heading : heading);
        StepSeconds(2);
    }
};

TEST_P(TrafficMeetsStandingBus, CarNeverTouchesItAndGetsByWhenTheOtherLaneIsFree) {
    const StandingBus& pose = GetParam();
    EmptyRoads();
    StandTheBus(pose);
    const auto* bus = engine::Vehicle::ActivePlayer();
    const Vector3 busAt = bus->transform().position();
    const auto footprint = engine::BusFootprint::Of(*bus);
    const float start = driving::CityGenerator::kStopLineDistance + TrafficCar::kHalfLength;
    TrafficCar& car = traffic->Spawn(0, start);
    car.SetSpeed(driving::RoadGraph::kCruiseKmh / 3.6f);
    Step(2);
    // The car means to go where the bus stands: straight on over the junction.
    ASSERT_FALSE(car.junctions().empty());
    if (car.junctions().front().into != kStraightOn)
        car.Reroute(traffic->graph(), driving::CityGenerator::kStopLineDistance);
    ASSERT_EQ(car.junctions().front().into, kStraightOn);
    const float toTheBus = driving::LaneMath::Flat(busAt - car.position()).Length();
    double longest = 0;
    bool gotBy = false;
    for (int frame = 0; frame < kMeetingSeconds * 60 && !gotBy; ++frame) {
        Step();
        const engine::BusFootprint::Part body{driving::LaneMath::Flat(car.position()), car.heading(),
                                              TrafficCar::kHalfLength, TrafficCar::kHalfWidth};
        for (const auto& part : footprint.parts()) ASSERT_FALSE(part.Overlaps(body)) << "frame " << frame;
        longest = std::max<double>(longest, car.stoppedFor);
        gotBy = car.along() - start > toTheBus + footprint.Radius() + kPastTheBus;
    }
    EXPECT_LT(driving::LaneMath::Flat(bus->transform().position() - busAt).Length(), kBusStill);
    EXPECT_EQ(gotBy, pose.getsBy);
    if (pose.getsBy) {
        EXPECT_LT(longest, kMostStanding);
    }
}

INSTANTIATE_TEST_SUITE_P(Poses, TrafficMeetsStandingBus, ::testing::ValuesIn(kStandingBuses),
                         [](const auto& info) { return std::string(info.param.name); });

// Cars are bodies the bus runs into, a crash the level's fail rule can judge.
TEST_F(TrafficTest, BusDrivenIntoACarHitsItAsACar) {
    EmptyRoads();
    const int lane = LaneEndingUnderALight(false);
    const auto& road = traffic->graph().lanes()[static_cast<std::size_t>(lane)];
    const float carAlong = road.length / 2;
    ParkBus(traffic->graph().At(lane, carAlong - 30) + Vector3{0, 0.5f, 0}, driving::LaneMath::Heading(road.direction));
    auto& probe = engine::Vehicle::ActivePlayer()->gameObject().AddComponent<HitProbe>();
    traffic->Spawn(lane, carAlong).SetSpeed(0);
    auto* bus = engine::Vehicle::ActivePlayer();
    bus->canControl = false;
    for (int frame = 0; frame < 8 * 60 && probe.tag.empty(); ++frame) {
        bus->rigidbody().SetVelocity(road.direction * (kRammingKmh / 3.6f));
        Step();
    }
    EXPECT_EQ(probe.tag, driving::DrivingFailRule::kCarTag);
    EXPECT_GE(probe.kmh, driving::DrivingFailRule::kCrashKmh);
}

// The zones answer the bus alone, so the traffic passes through them
// without the physics pairing the two; the bus still sets them off.
TEST_F(TrafficTest, CarsPassThroughRuleZonesUnheardWhileTheBusIsHeard) {
    EmptyRoads();
    const int lane = LaneEndingUnderALight(true);
    ASSERT_GE(lane, 0);
    const auto& road = traffic->graph().lanes()[static_cast<std::size_t>(lane)];
    engine::GameObject& zone = traffic->SignalOf(lane)->gameObject();
    auto& probe = zone.AddComponent<TriggerProbe>();
    TrafficCar& car = traffic->Spawn(lane, road.length / 2);
    Step();  // the car plans its way
    ASSERT_FALSE(car.junctions().empty());
    const float pastLine = car.junctions().front().clear;
    for (int frame = 0; frame < kLightCycle * 3 * 60 && car.along() < pastLine; ++frame) Step();
    ASSERT_GE(car.along(), pastLine) << "the car never drove through the zone";
    EXPECT_TRUE(probe.heard.empty());
    ParkBus(zone.transform().position() + Vector3{0, 0.5f, 0}, driving::LaneMath::Heading(road.direction));
    Step();
    EXPECT_EQ(probe.heard, std::vector<std::string>{engine::BusFactory::kPlayerTag});
}

TEST_F(TrafficTest, FreeDriveTrafficNeverCrashesOrSticks) {
    // The bus waits on the pavement beside the middle junction, out of everyone's way.
    const Vector3 middle = (traffic->city().boundsMin + traffic->city().boundsMax) / 2;
    Vector3 junction = traffic->city().junctions.front();
    for (const Vector3 j : traffic->city().junctions)
        if (Vector3::Distance(j, middle) < Vector3::Distance(junction, middle)) junction = j;
    ParkBus(junction + Vector3{kPavementAlong, 0.5f, traffic->city().laneWidth + traffic->city().pavementWidth / 2},
            90);
    double longestStand = 0;
    std::size_t most = 0;
    for (int frame = 0; frame < Minutes() * 60 * 60; ++frame) {
        Step();
        const auto& cars = traffic->cars();
        most = std::max(most, cars.size());
        for (std::size_t i = 0; i < cars.size(); ++i) {
            if (!cars[i]) continue;
            longestStand = std::max<double>(longestStand, cars[i]->stoppedFor);
            for (std::size_t j = i + 1; j < cars.size(); ++j) {
                if (!cars[j]) continue;
                ASSERT_FALSE(Overlap(*cars[i], *cars[j])) << "frame " << frame;
            }
        }
    }
    EXPECT_EQ(most, static_cast<std::size_t>(TrafficSystem::kDefaultCars));
    EXPECT_LT(longestStand, kStuckSeconds);
}

// Cars go over a light's line only on green, and whoever went is across
// before the crossing arm's light turns green.
TEST_F(TrafficTest, CarsCrossOnGreenAndAreAcrossBeforeTheCrossingGreen) {
    const Vector3 middle = (traffic->city().boundsMin + traffic->city().boundsMax) / 2;
    ParkBus(middle + Vector3{kPavementAlong, 0.5f, traffic->city().laneWidth + traffic->city().pavementWidth / 2}, 90);
    const auto& lanes = traffic->graph().lanes();
    std::vector<bool> wasGreen(lanes.size(), false);
    std::map<const TrafficCar*, float> fronts;
    int crossings = 0;
    int onRed = 0;
    int inTheWay = 0;
    for (int frame = 0; frame < Minutes() * 60 * 60; ++frame) {
        Step();
        for (const auto& car : traffic->cars()) {
            if (!car) continue;
            const float front = car->along() + TrafficCar::kHalfLength;
            const auto last = fronts.find(car.get());
            for (const auto& junction : car->junctions()) {
                const auto* light = traffic->SignalOf(junction.lane);
                // Cars waiting stand with their front on the line: past it is over it.
                const float over = junction.line + TrafficSystem::kAtLine;
                if (!light || last == fronts.end() || last->second >= over || front < over) continue;
                ++crossings;
                if (!light->IsGreen) ++onRed;
            }
            fronts[car.get()] = front;
        }
        for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
            const auto* light = traffic->SignalOf(static_cast<int>(lane));
            if (!light) continue;
            const bool turnedGreen = light->IsGreen && !wasGreen[lane];
            wasGreen[lane] = light->IsGreen;
            if (!turnedGreen) continue;
            for (const auto& car : traffic->cars()) {
                if (!car) continue;
                for (const auto& junction : car->junctions()) {
                    const bool crossing = std::fabs(Vector3::Dot(junction.arriving, lanes[lane].direction)) < 0.5f;
                    if (junction.junction == lanes[lane].to && junction.entered && crossing &&
                        car->along() < junction.clear)
                        ++inTheWay;
                }
            }
        }
    }
    EXPECT_GT(crossings, 0);
    EXPECT_EQ(onRed, 0) << "of " << crossings << " crossings";
    EXPECT_EQ(inTheWay, 0);
}

// A bus standing in its lane where free drive starts, near a corner: the
// cars behind it go round, none moves it and none stands there for long.
TEST_F(TrafficTest, TrafficGetsRoundTheBusStandingAtTheStart) {
    ParkBus(traffic->city().freeDriveStart + Vector3{0, 0.5f, 0}, traffic->city().freeDriveYaw);
    StepSeconds(2);
    const auto* bus = engine::Vehicle::ActivePlayer();
    const Vector3 busAt = bus->transform().position();
    double longestStand = 0;
    for (int frame = 0; frame < Minutes() * 60 * 60; ++frame) {
        Step();
        for (const auto& car : traffic->cars()) {
            if (car) longestStand = std::max<double>(longestStand, car->stoppedFor);
        }
    }
    EXPECT_LT(driving::LaneMath::Flat(bus->transform().position() - busAt).Length(), kBusStill);
    EXPECT_LT(longestStand, kStuckSeconds);
}

}  // namespace
