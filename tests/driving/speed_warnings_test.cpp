#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "driving/LaneMath.h"
#include "engine/core/Transform.h"
#include "tests/driving/DrivingFixture.h"

namespace {

using driving::LaneMath;
using driving_testing::DrivingWithoutTrafficFixture;
using engine::Vector3;

constexpr float kTopLimitKmh = 50;    // the city's highest limit: the least time to read
constexpr float kRunUp = 80;          // metres before the stop line the drive starts
constexpr float kPastEntry = 5;       // metres into the limited lane it ends
constexpr double kReadSeconds = 1.9;  // the banner shows two seconds
constexpr float kStraight = 0.7071f;

// In free drive, without traffic, the bus driven by hand along a path at
// the city's top limit into a limited lane, from each way into the junction
// where it starts: straight on and turning.
class SpeedWarningsTest : public DrivingWithoutTrafficFixture {
protected:
    const driving::CityMap& city = driving_testing::DrivingData::Get().city;

    static Vector3 Entry(const driving::SpeedZone& zone) {
        return zone.center - LaneMath::Forward(zone.heading) * (zone.size.z / 2);
    }
    int StartJunction(const driving::SpeedZone& zone) const {
        const Vector3 entry = LaneMath::Flat(Entry(zone));
        const auto nearest = std::min_element(city.junctions.begin(), city.junctions.end(), [&](Vector3 a, Vector3 b) {
            return Vector3::Distance(LaneMath::Flat(a), entry) < Vector3::Distance(LaneMath::Flat(b), entry);
        });
        return static_cast<int>(nearest - city.junctions.begin());
    }
    // Up to the stop line, round the corner (if any) and into the limited lane.
    std::vector<Vector3> Path(const driving::StopLine& line, const driving::SpeedZone& zone) const {
        const Vector3 in = LaneMath::Forward(line.heading);
        const Vector3 out = LaneMath::Forward(zone.heading);
        const Vector3 entry = LaneMath::Flat(Entry(zone));
        const Vector3 at = LaneMath::Flat(line.center);
        std::vector<Vector3> path{at - in * kRunUp, at};
        if (Vector3::Dot(in, out) < kStraight) path.push_back(at + in * Vector3::Dot(entry - at, in));
        path.push_back(entry + out * kPastEntry);
        return path;
    }
    // Frame by frame, what the banner shows ("" while hidden).
    std::vector<std::string> Drive(const std::vector<Vector3>& path, float kmh) {
        auto& banner = Find("Notification/Banner");
        auto& text = *Find("NotificationText").GetComponent<engine::Text>();
        std::vector<std::string> shown;
        const float step = kmh / 3.6f * static_cast<float>(testing_support::kFrame);
        auto& body = Bus().rigidbody();
        for (std::size_t k = 1; k < path.size(); ++k) {
            const Vector3 d = (path[k] - path[k - 1]).Normalized();
            const float length = Vector3::Distance(path[k - 1], path[k]);
            for (float s = 0; s < length; s += step) {
                body.Move(path[k - 1] + d * s, engine::Quaternion::Euler(0, LaneMath::Heading(d), 0));
                body.SetVelocity(d * (kmh / 3.6f));
                Step();
                shown.push_back(banner.activeInHierarchy() ? text.text : "");
            }
        }
        return shown;
    }
};

// The warning names the limit and stays up its two seconds before anything
// replaces it, whichever way the bus comes into the limited lane.
TEST_F(SpeedWarningsTest, EveryWayIntoALimitedLaneIsWarnedLongEnoughToRead) {
    Play(-1);
    const driving::SpeedZone& zone = city.speedZones.front();
    const int junction = StartJunction(zone);
    const std::string limit = std::to_string(std::lround(zone.limitKmh)) + " km/h";
    int ways = 0;
    for (const driving::StopLine& line : city.stopLines) {
        if (line.junction != junction) continue;
        if (Vector3::Dot(LaneMath::Forward(line.heading), LaneMath::Forward(zone.heading)) < -kStraight) continue;
        SCOPED_TRACE("coming in heading " + std::to_string(line.heading));
        ++ways;
        const auto shown = Drive(Path(line, zone), kTopLimitKmh);
        const auto warned = std::find_if(shown.begin(), shown.end(), [&](const std::string& s) {
            return s.find("Speed limit") != std::string::npos && s.find(limit) != std::string::npos;
        });
        ASSERT_NE(warned, shown.end()) << "never warned of " << limit;
        const auto replaced = std::find_if(warned, shown.end(), [&](const std::string& s) { return s != *warned; });
        EXPECT_GE(static_cast<double>(replaced - warned) * testing_support::kFrame, kReadSeconds) << *warned;
        Step(180);
    }
    EXPECT_GE(ways, 2) << "straight on and at least one turn";
}

}  // namespace
