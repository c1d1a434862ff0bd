#pragma once

#include <optional>
#include <string>

namespace puzzle {

// The player's best result on each lot, kept in the store under
// "PuzzleStars<n>" and "PuzzleMoves<n>" for lot n (its place in the lots
// file, from 1): the fewest swipes it was cleared in and the stars they
// earned. Swipes that drive a car count, a bump into a blocker too; a lot
// needs at least one per car. Three stars for a clean clear, two for a few
// wasted swipes, one for clearing it at all. The stars pay no coins.
class LotStars {
public:
    static constexpr int kMostStars = 3;

    struct Best {
        int moves = 0;
        int stars = 0;
    };

    static int Stars(int moves, int least);
    // The wasted swipes that still earn two stars.
    static int Slack(int least);
    // Nothing when the lot was never cleared; a damaged stored value is
    // ignored and logged.
    static std::optional<Best> Read(int lot);
    // Keeps the better of the stored best and this clear.
    static Best Keep(int lot, int moves, int least);
    // The stars earned over lots 1 … lots.
    static int Total(int lots);

    static std::string StarsKey(int lot);
    static std::string MovesKey(int lot);
};

}  // namespace puzzle
