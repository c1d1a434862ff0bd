#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/PathMover.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/LotGeometry.h"
#include "puzzle/LotPlay.h"
#include "puzzle/LotSolver.h"
#include "puzzle/PuzzleLotBuilder.h"
#include "puzzle/PuzzleLotGenerator.h"
#include "puzzle/PuzzleLotTable.h"
#include "puzzle/RoadPath.h"
#include "puzzle/UIManager.h"
#include "tests/puzzle/PuzzleGame.h"

namespace {

using puzzle::LotEdge;
using puzzle::LotGeometry;
using puzzle::LotGrid;
using puzzle::LotPlay;

constexpr double kJoinSeconds = 6;
constexpr double kClearSeconds = 30;
constexpr double kPatience = 20;
constexpr double kLook = 0.05;
// From the start of a swipe to the first push: the frames the finger needs
// to pass the threshold.
constexpr double kPushDelay = 0.06;
constexpr double kMargin = 0.15;
constexpr float kCartHalf = 0.65f;
constexpr float kSideRoom = 0.5f;
constexpr double kFrames = 60;
constexpr double kSettleSeconds = 4;
// How far a bumped car may stand from the cells the grid puts it in: it
// stops against its blocker, a little into the gap between them.
constexpr float kStandTolerance = LotGeometry::kCell / 4;

// Seconds for a pushed car to cover `metres` from rest: each frame adds the
// push speed, so it moves with constant acceleration.
double SecondsFor(float metres) {
    const double acceleration = puzzle::PuzzleLotBuilder::kPushSpeed * kFrames;
    return std::sqrt(2 * std::max(0.0f, metres) / acceleration);
}

struct Crossing {
    float across = 0;  // where the car crosses the cart's lane, along the lane
    double from = 0;   // seconds after the swipe
    double to = 0;
};

// When the car, leaving by `edge`, is in the near lane of that edge: from
// its front entering it until the road has carried its whole length out,
// a second swipe `later` seconds after the first starting the push afresh.
Crossing CrossingOf(const puzzle::PuzzleLot& lot, const puzzle::PuzzleCar& parked, const puzzle::PlayerMove& car,
                    LotEdge edge, double later) {
    const LotGeometry g(lot);
    const auto p = car.transform().position();
    const bool vertical = edge == LotEdge::North || edge == LotEdge::South;
    // A car may leave by the far side of the lot: walls close some ways out.
    const float toEdge = vertical ? g.halfDepth() + (edge == LotEdge::North ? -p.z : p.z)
                                  : g.halfWidth() + (edge == LotEdge::East ? -p.x : p.x);
    const float front = toEdge - LotGeometry::CarLength(parked.kind) / 2;
    const double carriedOut = LotGeometry::CarLength(parked.kind) / puzzle::PuzzleLotBuilder::kRoadSpeed;
    return {vertical ? p.x : p.z, kPushDelay + SecondsFor(front) - kMargin,
            kPushDelay + later + SecondsFor(front + LotGeometry::kNearLane) + carriedOut + kMargin};
}

// Whether the cart, going back and forth as it does now, stays clear of
// the crossing for its whole length of time.
bool CartClear(const engine::PathMover& cart, LotEdge edge, const Crossing& crossing) {
    const bool vertical = edge == LotEdge::North || edge == LotEdge::South;
    auto along = [&](engine::Vector3 v) { return vertical ? v.x : v.z; };
    const float a = along(cart.points[0]);
    const float b = along(cart.points[1]);
    float u = along(cart.transform().position());
    float heading = along(cart.points[static_cast<std::size_t>(1 - cart.currentIndex())]) > u ? 1.0f : -1.0f;
    const float room = kCartHalf + LotGeometry::CarWidth() / 2 + kSideRoom;
    for (double t = 0; t <= crossing.to; t += kLook) {
        if (t >= crossing.from && std::fabs(u - crossing.across) < room) return false;
        u += heading * cart.speed * static_cast<float>(kLook);
        if (u > std::max(a, b) || u < std::min(a, b)) heading = -heading;
    }
    return true;
}

class PuzzleSolverTest : public puzzle_testing::PuzzleGame {
protected:
    // Waits until no cart patrolling `edge` will meet the car on its way out.
    void WaitForTheCarts(const puzzle::PuzzleLot& lot, int index, const puzzle::PlayerMove& car, LotEdge edge,
                         double later = 0) {
        const Crossing crossing = CrossingOf(lot, lot.cars[static_cast<std::size_t>(index)], car, edge, later);
        for (int i = 0; i < static_cast<int>(lot.hurdles.size()); ++i) {
            if (lot.hurdles[static_cast<std::size_t>(i)].edge != edge) continue;
            const auto& cart = *Find("Hurdle " + std::to_string(i + 1)).GetComponent<engine::PathMover>();
            for (double waited = 0; !CartClear(cart, edge, crossing); waited += kLook) {
                ASSERT_LT(waited, kPatience) << "the cart never leaves the way";
                StepSeconds(kLook);
            }
        }
    }

    void WaitUntilOnRoad(const engine::Ref<puzzle::PlayerMove>& car) {
        for (double t = 0; car && !car->onRoad; t += kLook) {
            ASSERT_LT(t, kJoinSeconds) << car->gameObject().name() << " never reached the road";
            ASSERT_FALSE(Game().IsGameOverState());
            StepSeconds(kLook);
        }
    }

    void WaitUntilCleared(const puzzle::PuzzleLot& lot) {
        for (double t = 0; !Game().IsLevelCompleteState(); t += kLook) {
            EXPECT_LT(t, kClearSeconds) << "lot " << lot.index + 1 << " was not cleared";
            EXPECT_FALSE(Game().IsGameOverState()) << "lot " << lot.index + 1;
            if (t >= kClearSeconds || Game().IsGameOverState()) break;
            StepSeconds(kLook);
        }
        EXPECT_EQ(Level().Car_Crossed, lot.totalCars());
    }

    // A swipe on a car that is blocked that way, a second one while it
    // rolls, and a check that it stands where the grid says once it stops.
    // Only bumps after which the lot can still be driven out, and the
    // spared car still leaves by its move, are made: a car rolled up to a
    // wall may stand in another's way out.
    void BumpSomeCar(LotPlay& play, const puzzle::LotSolver::Move& spared) {
        for (int i = 0; i < play.carCount(); ++i) {
            if (i == spared.car || play.Gone(i)) continue;
            const puzzle::PuzzleCar& now = play.lot().cars[static_cast<std::size_t>(i)];
            for (LotEdge edge : {LotGrid::Ahead(now), LotGrid::Behind(now)}) {
                LotPlay after = play;
                if (after.Swipe(i, edge) != LotPlay::Result::Bumped || !puzzle::LotSolver::Solve(after)) continue;
                if (after.Try(spared.car, spared.edge) != LotPlay::Result::Left) continue;
                engine::Ref<puzzle::PlayerMove> car = &Car(i);
                Swipe(*car, edge);
                Swipe(*car, edge);
                for (double t = 0; !car->Car->isKinematic(); t += kLook) {
                    ASSERT_LT(t, kSettleSeconds) << car->gameObject().name() << " never stopped at its blocker";
                    StepSeconds(kLook);
                }
                play = after;
                const auto at = car->transform().localPosition();
                const auto cell = LotGeometry(play.lot()).CarCentre(play.lot().cars[static_cast<std::size_t>(i)]);
                EXPECT_NEAR(at.x, cell.x, kStandTolerance) << car->gameObject().name();
                EXPECT_NEAR(at.z, cell.z, kStandTolerance) << car->gameObject().name();
                return;
            }
        }
    }

    // Swiped across its axis, the car stays where it is (touched, a car
    // that bumped into another may ease off it by a hair).
    void SwipeAcross(const puzzle::PlayerMove& car, const puzzle::PuzzleCar& now) {
        const auto before = car.transform().position();
        Swipe(car, now.vertical ? LotEdge::East : LotEdge::West);
        StepSeconds(kLook);
        EXPECT_NEAR((car.transform().position() - before).Length(), 0, LotGeometry::kEndGap) << car.gameObject().name();
    }

    // Empties the lot at `position` by the solver's plan; returns the swipes made.
    int Solve(const puzzle::PuzzleLot& lot, int position) {
        Open(position);
        EXPECT_EQ(Level().Total_Cars, lot.totalCars());
        const auto plan = puzzle::LotSolver::Solve(lot);
        EXPECT_TRUE(plan);
        if (!plan) return -1;
        int swipes = 0;
        for (const auto& move : plan->moves) {
            engine::Ref<puzzle::PlayerMove> car = &Car(move.car);
            WaitForTheCarts(lot, move.car, *car, move.edge);
            Swipe(*car, move.edge);
            ++swipes;
            WaitUntilOnRoad(car);
            if (HasFatalFailure()) return -1;
        }
        WaitUntilCleared(lot);
        return swipes;
    }

    // Plays the lot in a hurry: before each car out, a bump somewhere else
    // and a swipe across the car's axis; each car out gets a second swipe
    // while it rolls. The plan is made again from where the cars stand.
    void Hurry(const puzzle::PuzzleLot& lot) {
        Open(lot.index);
        LotPlay play(lot);
        while (!play.Cleared()) {
            const auto plan = puzzle::LotSolver::Solve(play);
            ASSERT_TRUE(plan) << "the bumps left lot " << lot.index + 1 << " with no way out";
            const auto move = plan->moves.front();
            BumpSomeCar(play, move);
            if (HasFatalFailure()) return;
            engine::Ref<puzzle::PlayerMove> car = &Car(move.car);
            SwipeAcross(*car, play.lot().cars[static_cast<std::size_t>(move.car)]);
            WaitForTheCarts(lot, move.car, *car, move.edge, kSwipeFrames / kFrames);
            Swipe(*car, move.edge);
            if (car && !car->onRoad) Swipe(*car, move.edge);
            ASSERT_EQ(play.Swipe(move.car, move.edge), LotPlay::Result::Left);
            WaitUntilOnRoad(car);
            if (HasFatalFailure()) return;
        }
        WaitUntilCleared(lot);
    }
};

// Every lot is played through the scene the way a player would: touch a car,
// swipe it out, and wait for road-works carts; each empties with one swipe
// per car, which is the fewest moves a lot can take.
TEST_F(PuzzleSolverTest, EveryLotEmptiesInTheSceneWithTheFewestMoves) {
    std::string error;
    const auto lots = puzzle::PuzzleLotTable::Load(puzzle::PuzzleLotTable::DefaultFile(), error);
    ASSERT_EQ(lots.size(), static_cast<std::size_t>(puzzle::PuzzleLotGenerator::kLotCount)) << error;
    for (const auto& lot : lots) {
        const int swipes = Solve(lot, lot.index);
        ASSERT_FALSE(HasFatalFailure()) << "lot " << lot.index + 1;
        EXPECT_EQ(swipes, lot.totalCars()) << "lot " << lot.index + 1;
    }
}

// Once the headers have slid in, the lot, its road and its exit road all
// show below them.
TEST_F(PuzzleSolverTest, TheHeadersNeverCoverTheLotOrItsExit) {
    std::string error;
    const auto lots = puzzle::PuzzleLotTable::Load(puzzle::PuzzleLotTable::DefaultFile(), error);
    ASSERT_FALSE(lots.empty()) << error;
    for (const auto& lot : lots) {
        Open(lot.index);
        StepSeconds(puzzle::UIManager::kSlideSeconds + kLook);
        float headersBottom = engine::Canvas::kPortraitSize.y;
        for (const char* header : {"GamePlayLevelNumberParent", "CoinTextParent"}) {
            const auto& rect = *Find(header).GetComponent<engine::RectTransform>();
            const float pivotY = engine::Canvas::kPortraitSize.y + rect.anchoredPosition.y;
            headersBottom = std::min(headersBottom, pivotY - rect.pivot.y * rect.sizeDelta.y);
        }
        const LotGeometry g(lot);
        const float east = g.halfWidth() + LotGeometry::kRoadWidth;
        const float north = g.halfDepth() + LotGeometry::kRoadWidth;
        const auto exit = puzzle::RoadPath(lot).points().back();
        for (const engine::Vector3 p : {engine::Vector3{-east, 0, north}, engine::Vector3{east, 0, north}, exit}) {
            const auto shown = OnScreen(p);
            EXPECT_LT(shown.y, headersBottom) << "lot " << lot.index + 1;
            EXPECT_GT(shown.x, 0) << "lot " << lot.index + 1;
            EXPECT_LT(shown.x, engine::Canvas::kPortraitSize.x) << "lot " << lot.index + 1;
        }
    }
}

// A hurried player bumps cars into their blockers, swipes across cars and
// swipes a rolling car again: every lot is still cleared, a bumped car
// stops in the cells next to its blocker, and no car is ever stuck.
TEST_F(PuzzleSolverTest, AHurriedPlayerStillClearsEveryLot) {
    std::string error;
    const auto lots = puzzle::PuzzleLotTable::Load(puzzle::PuzzleLotTable::DefaultFile(), error);
    ASSERT_EQ(lots.size(), static_cast<std::size_t>(puzzle::PuzzleLotGenerator::kLotCount)) << error;
    for (const auto& lot : lots) {
        Hurry(lot);
        ASSERT_FALSE(HasFatalFailure()) << "lot " << lot.index + 1;
    }
}

}  // namespace
