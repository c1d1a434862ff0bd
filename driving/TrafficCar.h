#pragma once

#include <deque>

#include "driving/TrafficTrack.h"
#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

namespace driving {

class RoadGraph;

// One car of the city's traffic: it runs along its track at its own speed,
// a kinematic body the bus can hit. The track is laid lane by lane as the
// car goes, turning at junctions by a seeded choice; TrafficSystem decides
// how far it may go each step.
class TrafficCar : public engine::Component {
public:
    // A junction on the car's way: where its stop line is and where the car
    // is clear of the junction again (track distances), the lane it arrives
    // on, and whether the car has taken it (is going across, so cars from
    // other arms wait).
    struct Junction {
        enum class Turn { Left, Straight, Right };
        int junction = 0;
        int lane = 0;
        int into = 0;  // the lane it leaves on
        Turn turn = Turn::Straight;
        engine::Vector3 arriving;  // the arriving lane's direction
        engine::Vector3 leaving;   // the direction of the lane it turns into
        float line = 0;
        float clear = 0;
        bool entered = false;
        // Under a stop sign, the order in which the car's stop there was
        // done: cars go across in that order.
        long stopTurn = 0;
    };

    static constexpr float kHalfLength = 2.3f;  // metres
    static constexpr float kHalfWidth = 0.95f;
    static constexpr float kPlanAhead = 90;     // metres of track kept ahead
    static constexpr float kStandstill = 0.3f;  // m/s: slower counts as standing
    // Past this many metres from a junction's centre a car no longer crosses
    // anyone's way (the crossing roads' width and a margin).
    static constexpr float kJunctionCore = 8;
    static constexpr float kTurnShare = 0.5f;
    // Cars take their turns a little quicker than a bus, so the first car
    // waiting at a light is across before the crossing arm's green.
    static constexpr float kTurnKmh = 25;

    static Junction::Turn TurnOf(engine::Vector3 from, engine::Vector3 to);

    // Joins the lane `along` metres from its start.
    void Place(const RoadGraph& graph, int lane, float along);
    // Lays track until kPlanAhead is covered; the next turn not into `avoid`
    // if there is another way.
    void Plan(const RoadGraph& graph, float stopLineBack, int avoid = -1);
    // Takes another way across the next junction than the one planned (the
    // bus stands in that one): the track from its stop line is laid afresh.
    void Reroute(const RoadGraph& graph, float stopLineBack);
    // Moves `metres` on and poses the body there.
    void Advance(float metres, float seconds);

    const TrafficTrack& track() const { return track_; }
    float along() const { return along_; }
    float speed() const { return speed_; }  // m/s
    void SetSpeed(float metresPerSecond) { speed_ = metresPerSecond; }
    engine::Vector3 position() const { return track_.At(along_); }
    engine::Vector3 heading() const { return track_.DirectionAt(along_); }
    // The junctions ahead (and the one it is crossing), nearest first.
    const std::deque<Junction>& junctions() const { return junctions_; }
    std::deque<Junction>& junctions() { return junctions_; }
    float stoppedFor = 0;    // seconds standing still
    float sinceReroute = 0;  // seconds since it last chose another way

    // The way round something standing in the lane: the stretch [from, to]
    // of the track moves `offset` metres left (into the other lane) with a
    // taper at each end; the junctions beyond move on with the longer track.
    void Pass(float from, float to, float offset, float taper, float speedKmh);
    bool passing() const { return passEnd_ > 0; }
    float passEnd() const { return passEnd_; }
    // From the lane to where the car runs while passing.
    engine::Vector3 passAside() const { return passAside_; }

private:
    engine::Quaternion Facing();

    TrafficTrack track_;
    std::deque<Junction> junctions_;
    int lane_ = 0;         // the lane the track's end lies on
    float laneAlong_ = 0;  // where on it
    float along_ = 0;
    float speed_ = 0;
    float passEnd_ = 0;  // where the way round ends, 0 when not passing
    engine::Vector3 passAside_;
    engine::Ref<engine::Rigidbody> body_;  // found on the first move
    // The last heading turned into a rotation (none yet: no turn).
    engine::Vector3 facedWay_;
    engine::Quaternion facing_;
};

}  // namespace driving
