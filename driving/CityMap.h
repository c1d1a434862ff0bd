#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector3.h"

namespace driving {

// The driving city as assets/driving/city.json describes it. The ground is
// y = 0 (the road surface), +z is north, headings are degrees from +z
// towards +x. Roads run along a square grid of junctions; traffic keeps to
// the right, one lane each way.
struct CityBox {
    engine::Vector3 center;
    engine::Vector3 size;
    float yaw = 0;
    // "office", "house", "shop", "tower", "tree", "bench", "lamp", "bin", "fountain"
    std::string kind;
};

// The land between four roads: a raised pavement slab with rounded corners,
// and buildings or a park on it.
struct CityBlock {
    engine::Vector3 min;  // x, z corner of the slab (y unused)
    engine::Vector3 max;
    bool park = false;
    float cornerRadius = 0;          // the kerb's rounding at the four corners
    std::vector<CityBox> buildings;  // solid, tagged "Building"
    std::vector<CityBox> props;      // trees, benches, lamps, bins: drawn, lamps and trees solid
};

struct CityRoad {
    int from = 0;  // junction indices
    int to = 0;
};

// A traffic-light post at a junction corner, facing the traffic of one arm.
struct SignalPost {
    int junction = 0;
    engine::Vector3 position;
    float heading = 0;  // the heading of the traffic it controls
};

// Where the traffic of one arm waits: across its lane, just before the crossing.
struct StopLine {
    int junction = 0;
    engine::Vector3 center;
    float heading = 0;
    float width = 0;
    bool signal = false;  // under a traffic light; otherwise a stop sign
};

// A stretch of one lane with a speed limit, from its entry gate on.
struct SpeedZone {
    engine::Vector3 center;
    engine::Vector3 size;
    float heading = 0;
    float limitKmh = 0;
};

// A zebra crossing over one arm of a junction, linking the two pavements.
struct Crossing {
    engine::Vector3 center;
    engine::Vector3 size;  // across the road in x, along it in z, before turning by yaw
    float yaw = 0;
};

// A bus stop beside one lane: where the bus stands, the shelter, the spot
// at the front door and the pavement spots people come from and go to.
struct BusStop {
    int index = 0;
    int road = 0;
    engine::Vector3 position;
    float heading = 0;
    engine::Vector3 shelter;
    engine::Vector3 door;
    std::vector<engine::Vector3> waiting;
    std::vector<engine::Vector3> walkAway;
};

struct CityMap {
    float spacing = 0;
    float laneWidth = 0;
    float pavementWidth = 0;
    float kerbHeight = 0;
    float cornerRadius = 0;
    std::vector<engine::Vector3> junctions;
    std::vector<bool> signalled;  // per junction: lights, else stop signs
    std::vector<CityRoad> roads;
    std::vector<CityBlock> blocks;
    std::vector<SignalPost> signalPosts;
    std::vector<StopLine> stopLines;
    std::vector<SpeedZone> speedZones;
    std::vector<Crossing> crossings;
    std::vector<BusStop> stops;
    std::vector<engine::Vector3> coinSpots;
    engine::Vector3 freeDriveStart;
    float freeDriveYaw = 0;
    // The land the city covers, x and z; leaving it ends a level.
    engine::Vector3 boundsMin;
    engine::Vector3 boundsMax;
};

}  // namespace driving
