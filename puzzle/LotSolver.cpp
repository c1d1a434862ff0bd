/*
 * Empties a copy of the play's grid round by round and records the moves, so the play itself is
 * untouched. Each round first gathers the cars that are free, then removes them together, until
 * none remain or no car can go.
 */
#include "puzzle/LotSolver.h"

#include <algorithm>

#include "puzzle/LotGrid.h"

namespace puzzle {

bool LotSolver::Patrolled(const PuzzleLot& lot, LotEdge edge) {
    return std::any_of(lot.hurdles.begin(), lot.hurdles.end(), [&](const PuzzleHurdle& h) { return h.edge == edge; });
}

std::optional<LotSolver::Plan> LotSolver::Solve(const PuzzleLot& lot) { return Solve(LotPlay(lot)); }

std::optional<LotSolver::Plan> LotSolver::Solve(const LotPlay& play) {
    const PuzzleLot& lot = play.lot();
    LotGrid grid = play.grid();
    std::vector<bool> left(lot.cars.size(), false);
    for (int i = 0; i < play.carCount(); ++i) left[static_cast<std::size_t>(i)] = play.Gone(i);
    Plan plan;
    for (int remaining = play.remaining(); remaining > 0;) {
        std::vector<Move> round;
        for (std::size_t i = 0; i < lot.cars.size(); ++i) {
            if (left[i]) continue;
            const PuzzleCar& car = lot.cars[i];
            const auto edge = grid.ClearExit(car);
            if (!edge) continue;
            LotEdge chosen = *edge;
            const LotEdge other = chosen == LotGrid::Ahead(car) ? LotGrid::Behind(car) : LotGrid::Ahead(car);
            // The other side is taken only if it is both open and unpatrolled; otherwise the car
            // keeps the exit ClearExit preferred.
            if (Patrolled(lot, chosen) && !grid.Gap(car, other) && !Patrolled(lot, other)) chosen = other;
            round.push_back({static_cast<int>(i), chosen, plan.rounds + 1});
        }
        // With no car free the grid would never change again, so the rest are stuck.
        if (round.empty()) return std::nullopt;
        std::stable_partition(round.begin(), round.end(), [&](const Move& m) { return !Patrolled(lot, m.edge); });
        // Removal waits until the round is gathered, so a car freed by this round gets the next
        // round's number.
        for (const Move& move : round) {
            grid.Remove(move.car);
            left[static_cast<std::size_t>(move.car)] = true;
        }
        remaining -= static_cast<int>(round.size());
        plan.moves.insert(plan.moves.end(), round.begin(), round.end());
        ++plan.rounds;
    }
    return plan;
}

}  // namespace puzzle
