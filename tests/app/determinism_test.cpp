#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/ObjectFinder.h"
#include "app/ScenarioParser.h"
#include "app/ScenarioRunner.h"
#include "driving/DrivingLevelFile.h"
#include "driving/Gameplay.h"
#include "driving/Sitting_Script.h"
#include "driving/TrafficSystem.h"
#include "engine/core/Log.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/Vehicle.h"
#include "tests/support/Autopilot.h"
#include "tests/support/RoadRules.h"

namespace {

using testing_support::Autopilot;

// A device that plays its driving levels in the city's traffic.
constexpr int kWithTrafficMemoryMb = 4096;
// Time allowed for the first level: its 300 m at a crawl and its stops' holds.
constexpr double kDriveSeconds = 240;
// The bus is held at a stop while its drag is raised or its body is kinematic.
constexpr float kHeldDrag = 1;

// From the splash through the menu into the first driving level and past
// its intro, as a player taps it.
constexpr char kIntoTheFirstLevel[] = R"(wait until scene MainMenu max 12s
wait 2f
press MainPanel/OnPlayBtnClick
wait 0.5s
press StorePanel/OnStorePlayBtnClick
wait 0.5s
press ModePanel/SelectDrivingMode
wait 0.5s
press SelectLevel_Driving:0
wait until scene GamePlay2 max 10s
wait 2f
press skipAnimation
press signMessage/StartGame
)";

// The world a replay must reproduce, part by part, each hashed.
struct WorldHashes {
    std::size_t bus = 0;         // pose and velocity
    std::size_t traffic = 0;     // every car's pose
    std::size_t passengers = 0;  // every passenger's place and whether shown
    std::size_t store = 0;       // the prefs: the coins earned, the levels opened
    std::size_t rest = 0;        // every object's place, the log, the random source's next draw

    bool operator==(const WorldHashes&) const = default;
};

void PrintTo(const WorldHashes& h, std::ostream* out) {
    *out << fmt::format("bus {:x}, traffic {:x}, passengers {:x}, store {:x}, rest {:x}", h.bus, h.traffic,
                        h.passengers, h.store, h.rest);
}

std::size_t Hash(const std::string& text) { return std::hash<std::string>{}(text); }

std::string Pose(const engine::Transform& t) {
    const auto p = t.position();
    const auto r = t.rotation();
    return fmt::format("{:.5f},{:.5f},{:.5f}/{:.5f},{:.5f},{:.5f},{:.5f};", p.x, p.y, p.z, r.x, r.y, r.z, r.w);
}

struct DrivenRun {
    WorldHashes hashes;
    std::string outcome;  // empty when the level was completed
    std::size_t cars = 0;
    int boarded = 0;
};

class DrivenWorld {
public:
    static WorldHashes Hashes() {
        WorldHashes hashes;
        hashes.bus = Hash(Bus());
        hashes.traffic = Hash(Traffic());
        hashes.passengers = Hash(Passengers());
        hashes.store = Hash(Store());
        hashes.rest = Hash(Rest());
        return hashes;
    }
    static driving::TrafficSystem& TrafficSystem() {
        return *app::ObjectFinder::Find("traffic_spwaner").object->GetComponent<driving::TrafficSystem>();
    }
    // Passengers of the boarding stops who are on board: hidden.
    static int Boarded() {
        int boarded = 0;
        for (const auto* object : AllObjects())
            if (const auto* stop = object->GetComponent<driving::Sitting_Script>())
                for (const auto& passenger : stop->Passengers) boarded += passenger->gameObject().activeSelf() ? 0 : 1;
        return boarded;
    }

private:
    static std::vector<const engine::GameObject*> AllObjects() {
        std::vector<const engine::GameObject*> all;
        for (auto* scene : engine::SceneManager::Get().loadedScenes())
            for (const auto& object : scene->objects()) all.push_back(object.get());
        return all;
    }
    static std::string Bus() {
        const auto* bus = engine::Vehicle::ActivePlayer();
        if (!bus) return "no bus";
        const auto v = bus->rigidbody().velocity();
        return Pose(bus->transform()) + fmt::format("{:.5f},{:.5f},{:.5f}", v.x, v.y, v.z);
    }
    static std::string Traffic() {
        std::string text;
        for (const auto& car : TrafficSystem().cars()) text += Pose(car->transform());
        return text;
    }
    static std::string Passengers() {
        std::string text;
        for (const auto* object : AllObjects())
            if (object->GetComponent<engine::NavMeshAgent>())
                text += object->path() + (object->activeInHierarchy() ? ":shown:" : ":hidden:") +
                        Pose(object->transform());
        return text;
    }
    static std::string Store() {
        std::string text;
        const auto& prefs = engine::PrefsStore::Get();
        for (const auto& key : prefs.Keys())
            text += fmt::format("{}={}|{}|{};", key, prefs.GetInt(key), prefs.GetFloat(key), prefs.GetString(key));
        return text;
    }
    static std::string Rest() {
        std::string text;
        for (const auto& line : engine::Log::Get().lines()) text += line + "\n";
        for (const auto* object : AllObjects())
            text += object->path() + (object->activeInHierarchy() ? "+" : "-") + Pose(object->transform());
        return text + std::to_string(engine::Random::Get().Range(0, 1 << 30));
    }
};

// The first driving level driven in traffic by the autopilot minding the
// road's rules, from the game's launch to its complete panel.
DrivenRun DriveTheFirstLevel(std::uint32_t seed) {
    DrivenRun run;
    std::string error;
    const auto levels = driving::DrivingLevelFile::Load(driving::DrivingLevelFile::DefaultFile(), error);
    if (levels.empty()) return {{}, error};
    app::GameOptions options;
    options.seed = seed;
    options.deviceMemoryMb = kWithTrafficMemoryMb;
    app::GameSession game(options);
    const auto script = app::ScenarioParser::Parse(kIntoTheFirstLevel);
    std::ostringstream out;
    if (script.error || app::ScenarioRunner(game, out).Run(script.lines) != app::ScenarioRunner::kPassed)
        return {{}, "did not reach the level: " + out.str()};
    const auto path = testing_support::RouteOf(levels.front());
    Autopilot pilot(path);
    const auto& traffic = DrivenWorld::TrafficSystem();
    testing_support::RoadRules rules(path, traffic.city(), traffic);
    auto& controller = *driving::Gameplay::instance;
    auto* hint = app::ObjectFinder::Find("RouteHint/HintOk").object;
    const int frames = static_cast<int>(kDriveSeconds / app::GameSession::kFrameStep);
    for (int frame = 0; frame < frames && !controller.completePanel->activeSelf(); ++frame) {
        if (controller.failPanel->activeSelf()) break;
        if (hint && hint->activeInHierarchy()) hint->GetComponent<engine::Button>()->Click();
        run.cars = std::max(run.cars, traffic.cars().size());
        if (auto* bus = engine::Vehicle::ActivePlayer()) {
            const auto& body = bus->rigidbody();
            pilot.Hold(body.drag() > kHeldDrag || body.isKinematic());
            pilot.Limit(rules.LimitKmh(*bus, static_cast<float>(app::GameSession::kFrameStep)));
            pilot.Drive(*bus, engine::Input::Get());
        }
        game.StepFrame();
    }
    Autopilot::Release(engine::Input::Get());
    if (!controller.completePanel->activeSelf())
        run.outcome = controller.failPanel->activeSelf()
                        ? "failed"
                        : "not complete, heading for step " + std::to_string(pilot.target());
    run.boarded = DrivenWorld::Boarded();
    run.hashes = DrivenWorld::Hashes();
    return run;
}

// The launch, the menu and a whole driving level in traffic, with
// passengers boarding and leaving for random spots: the same seed gives the
// same world in every part, and another seed a different traffic.
TEST(DeterminismTest, TheSameSeedReplaysADrivingLevelInTraffic) {
    const DrivenRun first = DriveTheFirstLevel(7);
    ASSERT_EQ(first.outcome, "");
    EXPECT_GT(first.cars, 0u) << "the level was driven in traffic";
    EXPECT_GT(first.boarded, 0) << "passengers boarded";
    const DrivenRun replay = DriveTheFirstLevel(7);
    EXPECT_EQ(replay.outcome, "");
    EXPECT_EQ(replay.hashes, first.hashes);

    const DrivenRun other = DriveTheFirstLevel(8);
    EXPECT_NE(other.hashes.traffic, first.hashes.traffic) << "the seed must reach the traffic";
}

}  // namespace
