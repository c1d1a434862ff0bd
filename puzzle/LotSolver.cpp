/*
 * Empties a grid copy of the lot round by round, recording which car leaves by which edge. The lot
 * itself is not changed. A lot without cars gives a plan with no moves and no rounds.
 */
#include "puzzle/LotSolver.h"

#include <algorithm>

#include "puzzle/LotGrid.h"

namespace puzzle {
namespace {

bool Patrolled(const PuzzleLot& lot, LotEdge edge) {
    return std::any_of(lot.hurdles.begin(), lot.hurdles.end(), [&](const PuzzleHurdle& h) { return h.edge == edge; });
}

LotEdge Opposite(LotEdge edge) {
    switch (edge) {
        case LotEdge::North: return LotEdge::South;
        case LotEdge::South: return LotEdge::North;
        case LotEdge::East: return LotEdge::West;
        case LotEdge::West: return LotEdge::East;
    }
    return edge;
}

}  // namespace

std::optional<LotSolver::Plan> LotSolver::Solve(const PuzzleLot& lot) {
    LotGrid grid(lot);
    std::vector<bool> left(lot.cars.size(), false);
    Plan plan;
    for (std::size_t remaining = lot.cars.size(); remaining > 0;) {
        std::vector<Move> round;
        for (std::size_t i = 0; i < lot.cars.size(); ++i) {
            if (left[i]) continue;
            const auto edge = grid.ClearExit(lot.cars[i]);
            if (!edge) continue;
            // Leave by the side no obstacle patrols when both are open.
            LotEdge chosen = *edge;
            if (Patrolled(lot, chosen)) {
                PuzzleCar turned = lot.cars[i];
                turned.flipped = !turned.flipped;
                // Flipping the copy makes ClearExit try the other end first. If that end is
                // blocked it returns the chosen edge again, hence the test for the opposite one.
                const auto other = grid.ClearExit(turned);
                if (other && *other == Opposite(chosen) && !Patrolled(lot, *other)) chosen = *other;
            }
            round.push_back({static_cast<int>(i), chosen});
        }
        // Cars remain but none can move, and waiting changes nothing, so the lot has no way out.
        if (round.empty()) return std::nullopt;
        // Cars are taken out only after the scan, so a lane opened in this round counts from the
        // next one on.
        for (const Move& move : round) {
            grid.Remove(move.car);
            left[static_cast<std::size_t>(move.car)] = true;
        }
        remaining -= round.size();
        plan.moves.insert(plan.moves.end(), round.begin(), round.end());
        ++plan.rounds;
    }
    return plan;
}

}  // namespace puzzle
