/*
 * Checks what each kind of route point does when the bus reaches it: gates, boarding and drop
 * stops, timed holds and the terminus. A test plays a level, switches one point on out of turn,
 * puts the bus in its trigger at speed and then steps time to just before and just after each
 * deadline. Holds are recognised by the bus's drag, and handing on by the point going inactive
 * while the next becomes active. Some waits run on game time and others on real time, so several
 * tests stop the clock on purpose, and must set it going again before anything that needs game
 * time.
 */
#include "driving/BusHold.h"
#include "driving/CheckPoint.h"
#include "driving/Droping_Script.h"
#include "driving/PassengerWalkway.h"
#include "driving/PointsPath.h"
#include "driving/Sitting_Script.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/driving/DrivingFixture.h"

namespace {

using driving_testing::DrivingFixture;

// Shipped levels whose chains hold each kind of point.
constexpr int kSittingDropFinal = 3;  // gate, boarding stop, gate, drop stop, gate, terminus
// Indexes into the chain of kSittingDropFinal, counted from 0: the first gate is point 0, so the
// boarding stop is 1, the drop stop 3 and the terminus 5.
constexpr int kSitting = 1;
constexpr int kDrop = 3;
constexpr int kFinal = 5;
constexpr int kWithPick = 9;  // its point 7 is a 2 s stop
constexpr int kPick = 7;
constexpr int kEndingWithDrop = 0;  // its point 3 is the last stop, with passengers
constexpr int kLastDrop = 3;
constexpr float kAtSpeed = 10;  // m/s when the bus arrives

class RoutePointsTest : public DrivingFixture {
protected:
    // Plays the level with its point `k` up, as if the chain had reached it.
    engine::GameObject& Reach(int level, int k) {
        Play(level);
        SkipIntro();
        auto& point = InLevel("Point" + std::to_string(k));
        point.SetActive(true);
        Step();
        return point;
    }
    // The bus drives into the point's trigger at speed.
    void Arrive(engine::GameObject& point) {
        // Stops carry their trigger on a child object, away from the point itself; a point without
        // that child is entered at its own position.
        auto* trigger = point.Find(driving::DrivingLevelBuilder::kTriggerName);
        PlaceBusAt(trigger ? *trigger : point);
        Bus().rigidbody().SetVelocity(point.transform().forward() * kAtSpeed);
        Step();
    }
    // An exact comparison is enough, since the hold sets the drag to this very constant.
    bool Held() { return Bus().rigidbody().drag() == driving::BusHold::kHoldDrag; }
    bool Hud() { return Controller().GameplayPanel->activeSelf(); }
    float FromPoint(const engine::GameObject& point) {
        return engine::Vector3::Distance(Bus().transform().position(), point.transform().position());
    }
    template <class T>
    T& On(engine::GameObject& point) {
        // For points with a trigger child that carries a T; there is no null check, so a gate,
        // whose script sits on the point itself, is looked up directly instead.
        return *point.Find(driving::DrivingLevelBuilder::kTriggerName)->GetComponent<T>();
    }
    // Leaves the time scale at 1 whatever it was before, so it suits only tests whose clock is
    // running.
    void StepRealSecondsPaused(double seconds) {
        engine::Time::Get().SetTimeScale(0);
        StepSeconds(seconds);
        engine::Time::Get().SetTimeScale(1);
    }
};

TEST_F(RoutePointsTest, APickPointHoldsTheBusTwoSecondsOnItsMarkUnderAFade) {
    auto& point = Reach(kWithPick, kPick);
    // Switched off first, so that finding it active after the arrival shows that the stop itself
    // started the fade.
    Controller().fadeOutImg->SetActive(false);
    // A drag other than the hold's to start from; the release is checked against kReleaseDrag, not
    // against this earlier value.
    Bus().rigidbody().SetDrag(3);
    Arrive(point);
    EXPECT_TRUE(Held());
    EXPECT_FALSE(Hud());
    EXPECT_TRUE(Controller().fadeOutImg->activeSelf());
    StepSeconds(1.5);
    EXPECT_LT(FromPoint(point), 0.3f);
    // A pause lengthens the hold: it counts game time.
    StepRealSecondsPaused(3);
    // 4.5 real seconds after arriving, but only 1.5 of game time, so the two seconds are not yet
    // up.
    EXPECT_TRUE(Held());
    // Brings the game time to 2.1 s, just past the end of the hold.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Bus().rigidbody().drag(), driving::BusHold::kReleaseDrag);
    EXPECT_TRUE(Hud());
    EXPECT_FALSE(point.activeSelf());
    EXPECT_TRUE(InLevel("Point" + std::to_string(kPick + 1)).activeSelf());
}

TEST_F(RoutePointsTest, WaitingPassengersWalkOnlyOnceTheBusIsHeldAndAllBoardWithinTheHold) {
    auto& point = Reach(kSittingDropFinal, kSitting);
    auto& sitting = On<driving::Sitting_Script>(point);
    ASSERT_GE(sitting.Passengers.size(), 2u);
    const engine::Vector3 before = sitting.Passengers[0]->transform().position();
    // Three seconds with the stop active and no bus: the passengers may shift a little on the spot
    // but must not set off.
    StepSeconds(3);
    EXPECT_LT(engine::Vector3::Distance(sitting.Passengers[0]->transform().position(), before), 0.2f);
    Arrive(point);
    // With the 0.6 s further down, this brackets the release between 14.5 and 15.1 s after the
    // arrival. By the first of these everyone must already be aboard, which shows as inactive.
    StepSeconds(14.5);
    EXPECT_TRUE(Held());
    for (const auto& passenger : sitting.Passengers) EXPECT_FALSE(passenger->gameObject().activeSelf());
    StepSeconds(0.6);
    EXPECT_FALSE(Held());
    EXPECT_FALSE(point.activeSelf());
    EXPECT_TRUE(InLevel("Point" + std::to_string(kSitting + 1)).activeSelf());
}

// The poll boards a passenger under 0.1 m from the spot, not one at 0.1 m.
TEST_F(RoutePointsTest, BoardingNeedsToBeCloserThanATenthOfAMetre) {
    auto& point = Reach(kSittingDropFinal, kSitting);
    auto& sitting = On<driving::Sitting_Script>(point);
    Arrive(point);
    const engine::Vector3 spot = sitting.Destination->transform().position();
    // With their agents disabled the passengers stay exactly where the next lines put them, so
    // distance alone decides who boards.
    for (const auto& passenger : sitting.Passengers) passenger->SetEnabled(false);
    sitting.Passengers[0]->transform().SetPosition(spot + engine::Vector3{0.05f, 0, 0});
    sitting.Passengers[1]->transform().SetPosition(spot + engine::Vector3{0, 0, 0.1f});
    StepSeconds(0.3);
    EXPECT_FALSE(sitting.Passengers[0]->gameObject().activeSelf());
    EXPECT_TRUE(sitting.Passengers[1]->gameObject().activeSelf());
    // After the hold the poll stops; whoever is left goes with the stop.
    StepSeconds(15);
    // Her own flag is still set, as she never boarded; she is out of the world only because the
    // stop above her was switched off.
    EXPECT_TRUE(sitting.Passengers[1]->gameObject().activeSelf());
    EXPECT_FALSE(sitting.Passengers[1]->gameObject().activeInHierarchy());
}

// 1.5, 3, 4.5 and 6 s after arrival, on real time, so a pause changes nothing.
TEST_F(RoutePointsTest, FourPassengersGetOffOnTheirCadenceAndTheBusLeavesAtElevenSeconds) {
    auto& point = Reach(kSittingDropFinal, kDrop);
    auto& drop = On<driving::Droping_Script>(point);
    ASSERT_EQ(drop.Passengers.size(), 4u);
    Arrive(point);
    // Stopped only after the arrival, which needs a running clock for the physics to notice the
    // bus in the trigger.
    engine::Time::Get().SetTimeScale(0);
    // Passengers wait inside the bus as inactive objects, so the active ones are those who have
    // got off.
    const auto off = [&] {
        return std::count_if(drop.Passengers.begin(), drop.Passengers.end(),
                             [](const auto& p) { return p->gameObject().activeSelf(); });
    };
    // Each wait adds to the one before: the checks fall at 1.4, 1.6, 3.1, 4.6 and 6.1 s, the first
    // just before the first passenger and the others 0.1 s after each one.
    const std::pair<double, long> checks[] = {{1.4, 0}, {0.2, 1}, {1.5, 2}, {1.5, 3}, {1.5, 4}};
    for (const auto& [wait, expected] : checks) {
        StepSeconds(wait);
        EXPECT_EQ(off(), expected);
    }
    // From 6.1 s on to 10.9 s, then 0.2 s more to 11.1 s, either side of the release at eleven.
    StepSeconds(11 - 6.1 - 0.1);
    EXPECT_TRUE(Held());
    StepSeconds(0.2);
    EXPECT_FALSE(Held());
    EXPECT_FALSE(point.activeSelf());
    EXPECT_TRUE(InLevel("Point" + std::to_string(kDrop + 1)).activeSelf());
    EXPECT_FALSE(Controller().completePanel->activeSelf());
    // Walking needs game time, so the clock must run again before the passengers can be expected
    // to head anywhere.
    engine::Time::Get().SetTimeScale(1);
    StepSeconds(6);
    for (const auto& p : drop.Passengers) EXPECT_TRUE(p->hasDestination());
}

// The stop is put away when it lets the bus go; who got off walks on to
// her spot and goes from there, and the walkway goes once everyone has.
TEST_F(RoutePointsTest, PassengersWhoGotOffOutlastTheStopAndReachTheirSpots) {
    auto& point = Reach(kSittingDropFinal, kDrop);
    auto& drop = On<driving::Droping_Script>(point);
    ASSERT_EQ(drop.Passengers.size(), 4u);
    Arrive(point);
    StepSeconds(11.1);
    ASSERT_FALSE(Held());
    ASSERT_FALSE(point.activeInHierarchy());
    // Within a metre of any of the spots will do; which passenger takes which spot is not checked.
    const auto atASpot = [&](const engine::NavMeshAgent& p) {
        return std::any_of(drop.Destination.begin(), drop.Destination.end(), [&](const auto& spot) {
            return engine::Vector3::Distance(p.transform().position(), spot->transform().position()) < 1;
        });
    };
    for (const auto& p : drop.Passengers) {
        // The stop is already inactive here, so being active in the hierarchy means the passengers
        // no longer hang under it.
        EXPECT_TRUE(p->gameObject().activeInHierarchy()) << "still in the world after the release";
        EXPECT_TRUE(p->onMesh());
    }
    int frames = 0;
    // Gives up after 1800 frames, 30 s at 60 frames a second, so that a walkway that stays on
    // fails the test rather than hanging it.
    for (; frames < 60 * 30 && drop.Walkway->gameObject().activeSelf(); ++frames) Step();
    EXPECT_FALSE(drop.Walkway->gameObject().activeSelf()) << "the walkway goes once all have gone";
    EXPECT_LT(frames, 60 * static_cast<int>(driving::PassengerWalkway::kLongestWalkSeconds))
        << "by arriving, not by timing out";
    for (const auto& p : drop.Passengers) EXPECT_TRUE(atASpot(*p)) << p->gameObject().name() << " went from her spot";
}

TEST_F(RoutePointsTest, TheLastDropStopCompletesTheLevelInsteadOfHandingOn) {
    auto& point = Reach(kEndingWithDrop, kLastDrop);
    auto& drop = On<driving::Droping_Script>(point);
    ASSERT_TRUE(drop.IsLast);
    auto& decoy = InLevel("Point0");
    decoy.SetActive(false);
    // A last stop given a next point all the same: if it handed on, Point0 would come up, so its
    // staying off shows that IsLast takes precedence.
    drop.NextPoint = &decoy;
    Arrive(point);
    StepSeconds(11.1);
    EXPECT_FALSE(decoy.activeSelf());
    StepSeconds(3);
    EXPECT_TRUE(Controller().completePanel->activeSelf());
}

// Fewer than four passengers or no spots to go to: the stop still serves the bus.
TEST_F(RoutePointsTest, ADropStopShortOfPassengersOrSpotsStillLetsTheBusGo) {
    auto& point = Reach(kSittingDropFinal, kDrop);
    auto& drop = On<driving::Droping_Script>(point);
    // Cut down before the bus arrives, so the whole unloading runs with two passengers and an
    // empty list of spots.
    drop.Passengers.resize(2);
    drop.Destination.clear();
    Arrive(point);
    StepSeconds(11.1);
    EXPECT_FALSE(Held());
    EXPECT_TRUE(drop.Passengers[1]->gameObject().activeSelf());
    // She still gets off on her turn, but with no spots in the list she is given nowhere to walk.
    EXPECT_FALSE(drop.Passengers[1]->hasDestination());
}

TEST_F(RoutePointsTest, AGateWithoutANextPointChimesAndDisappears) {
    auto& gate = Reach(kSittingDropFinal, 0);
    gate.GetComponent<driving::CheckPoint>()->NextPoint = nullptr;
    // Counted beforehand and compared as a difference, since the sound may have played earlier in
    // the level.
    const int chimes = Plays("checkpoint");
    PlaceBusAt(gate);
    Step();
    EXPECT_EQ(Plays("checkpoint"), chimes + 1);
    EXPECT_FALSE(gate.activeSelf());
    // The next gate or stop comes up through the NextPoint reference alone, not by its number, so
    // clearing the reference ends the chain here.
    EXPECT_FALSE(InLevel("Point1").activeSelf());
}

TEST_F(RoutePointsTest, TheTerminusFreezesTheBusAndCompletesOneRealSecondLaterEvenPaused) {
    auto& point = Reach(kSittingDropFinal, kFinal);
    Arrive(point);
    // Unlike the stops, which hold the bus by drag, the terminus takes it out of the physics
    // altogether.
    EXPECT_TRUE(Bus().rigidbody().isKinematic());
    EXPECT_TRUE(Controller().Confetti->activeSelf());
    EXPECT_FALSE(Hud());
    engine::Time::Get().SetTimeScale(0);
    // Checked at 0.9 and 1.1 s with the clock stopped: a wait in game time would never finish
    // here.
    StepSeconds(0.9);
    EXPECT_FALSE(Controller().finished());
    StepSeconds(0.2);
    EXPECT_TRUE(Controller().finished());
}

TEST_F(RoutePointsTest, TheRouteLineRunsFromThePreviousPointToThisOne) {
    auto& point = Reach(kSittingDropFinal, kSitting);
    auto* path = point.Find("Path")->GetComponent<driving::PointsPath>();
    Step();
    ASSERT_GE(path->lineRenderer->positionCount(), 2);
    EXPECT_EQ(path->lineRenderer->positionCount(), static_cast<int>(path->points.size()));
    // The line's last vertex must match the last path point exactly, while that path point need
    // only lie within a metre of the route point.
    EXPECT_EQ(path->lineRenderer->positions.back(), path->points.back()->transform().position());
    EXPECT_LT(engine::Vector3::Distance(path->lineRenderer->positions.back(), point.transform().position()), 1);
}

}  // namespace
