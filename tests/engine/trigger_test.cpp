/*
 * Checks which trigger reports the physics step delivers, to which objects, how often and in what
 * order. A test places a zone and a body, steps the simulation for some seconds and then reads a
 * journal of text lines. TriggerLog components on both sides append to that one journal, so a
 * line's place in it shows the order of reports across objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::Vector3;

// Writes "<label>.<Hook>:<other's tag>" for every trigger report.
class TriggerLog : public engine::Component {
public:
    // Keeps a reference to the journal, which therefore has to outlive the component. The label
    // tells apart several logs that write to the same journal.
    TriggerLog(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }

private:
    // The line names the hearer first and the other side's tag last: a zone that the ball enters
    // writes "zone.Enter:Player".
    void Note(const char* hook, const Collider& other) {
        journal_.push_back(label_ + "." + hook + ":" + other.gameObject().tag);
    }
    std::vector<std::string>& journal_;
    std::string label_;
};

// Takes the entering object out of the world from inside the report.
struct Remover : engine::Component {
    // Deactivates the object while its entry is still being reported, so the physics side has to
    // cope with a body that vanishes in the middle of delivery.
    void OnTriggerEnter(Collider& other) override { other.gameObject().SetActive(false); }
};

class TriggerTest : public testing_support::EngineFixture {
protected:
    // The zone gets no Rigidbody, so it is a static trigger. Its own tag, "checkpoint", is what
    // the other side's log writes.
    GameObject& Zone(Vector3 position, Vector3 size) {
        GameObject& zone = Create("zone");
        zone.tag = "checkpoint";
        zone.transform().SetPosition(position);
        auto& box = zone.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(true);
        zone.AddComponent<TriggerLog>(journal, "zone");
        return zone;
    }
    // A solid collider with a Rigidbody and no velocity set, so it is gravity that brings it into
    // a zone below.
    GameObject& Ball(Vector3 position) {
        GameObject& ball = Create("ball");
        ball.tag = "Player";
        ball.transform().SetPosition(position);
        ball.AddComponent<engine::SphereCollider>();
        ball.AddComponent<engine::Rigidbody>();
        return ball;
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), line));
    }
    // Returns the index of the first matching line, or the journal's size if there is none. A
    // missing line thus counts as later than the ones present, so an order check needs a count
    // check beside it.
    std::ptrdiff_t First(const std::string& line) const {
        return std::find(journal.begin(), journal.end(), line) - journal.begin();
    }
};

TEST_F(TriggerTest, FallingBallEntersStaysAndExitsReportedToBothSides) {
    Zone({0, 0, 0}, {4, 1, 4});
    Ball({0, 4, 0}).AddComponent<TriggerLog>(journal, "ball");
    StepSeconds(2);

    for (const std::string side : {"zone", "ball"}) {
        // Lines carry the tag of the other party, so the zone's log names "Player" and the ball's
        // names "checkpoint".
        const std::string other = side == "zone" ? "Player" : "checkpoint";
        EXPECT_EQ(Count(side + ".Enter:" + other), 1) << side;
        EXPECT_EQ(Count(side + ".Exit:" + other), 1) << side;
        // Enter and Exit come once per crossing, while the number of Stay lines depends on how
        // many steps the ball spends inside.
        EXPECT_GE(Count(side + ".Stay:" + other), 1) << side;
        EXPECT_LT(First(side + ".Enter:" + other), First(side + ".Stay:" + other));
        EXPECT_LT(First(side + ".Stay:" + other), First(side + ".Exit:" + other));
    }
}

TEST_F(TriggerTest, TriggerBlocksNothing) {
    Zone({0, 0, 0}, {4, 1, 4});
    auto& ball = Ball({0, 2, 0});
    StepSeconds(1);
    // The zone is 1 high and lies around the origin. Had it been solid, the ball dropped from 2
    // would have come to rest on top, well above -1.
    EXPECT_LT(ball.transform().position().y, -1);
}

TEST_F(TriggerTest, BodyWithTwoCollidersEnteringReportsOncePerCollider) {
    Zone({0, 0, 0}, {6, 1, 6});
    auto& cart = Create("cart");
    cart.tag = "Player";
    cart.transform().SetPosition({0, 3, 0});
    cart.AddComponent<TriggerLog>(journal, "cart");
    // The cart has no collider of its own. Its two boxes sit on children at x = 1 and x = -1, both
    // within the 6 wide zone, and each child's tag lets the zone's lines tell them apart.
    for (const auto& [tag, x] : {std::pair{"front", 1.0f}, std::pair{"back", -1.0f}}) {
        auto& part = Create(tag, &cart);
        part.tag = tag;
        part.transform().SetLocalPosition({x, 0, 0});
        part.AddComponent<BoxCollider>();
    }
    cart.AddComponent<engine::Rigidbody>();
    StepSeconds(2);

    EXPECT_EQ(Count("zone.Enter:front"), 1);
    EXPECT_EQ(Count("zone.Enter:back"), 1);
    EXPECT_EQ(Count("zone.Exit:front"), 1);
    EXPECT_EQ(Count("cart.Enter:checkpoint"), 2) << "the body's object hears about each of its colliders";
}

TEST_F(TriggerTest, ReportsSkipDisabledComponentsAndSurviveARemovalInsideOne) {
    auto& zone = Zone({0, 0, 0}, {4, 1, 4});
    // Added after the zone's log, whose single Enter line is still expected although the ball is
    // deactivated during the report.
    zone.AddComponent<Remover>();
    auto& ball = Ball({0, 2, 0});
    auto& muted = ball.AddComponent<TriggerLog>(journal, "muted");
    muted.SetEnabled(false);
    StepSeconds(1);

    EXPECT_FALSE(ball.activeSelf());
    EXPECT_EQ(Count("zone.Enter:Player"), 1);
    EXPECT_EQ(Count("zone.Exit:Player"), 0) << "leaving the world is not an exit";
    EXPECT_EQ(Count("muted.Enter:checkpoint"), 0);
    EXPECT_EQ(Count("zone.Stay:Player"), 0);
}

// Neither object has a Rigidbody, so nothing moves and no entry may be reported.
TEST_F(TriggerTest, StaticTriggerAndStaticColliderIgnoreEachOther) {
    Zone({0, 0, 0}, {4, 1, 4});
    auto& wall = Create("wall");
    wall.tag = "Wall";
    wall.AddComponent<BoxCollider>();
    StepSeconds(0.5);
    EXPECT_EQ(Count("zone.Enter:Wall"), 0);
}

TEST_F(TriggerTest, TriggerOnAMovingBodyFollowsIt) {
    Zone({10, 0, 0}, {2, 2, 2});
    auto& car = Create("car");
    car.tag = "Player";
    auto& sensor = car.AddComponent<BoxCollider>();
    sensor.SetTrigger(true);
    auto& body = car.AddComponent<engine::Rigidbody>();
    // Without gravity the car keeps its height. At 10 per second it covers about 10 in the second
    // stepped, which takes it into the zone spanning x = 9 to 11. Both sides are triggers here,
    // and the moving one still gets reported.
    body.SetUseGravity(false);
    body.SetVelocity({10, 0, 0});
    StepSeconds(1);
    EXPECT_EQ(Count("zone.Enter:Player"), 1);
}

}  // namespace
