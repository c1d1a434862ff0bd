/*
 * Rates a clear by its swipes and keeps the best result for each lot in the preferences store.
 * Keep merges a new clear with what Read accepts and writes both values back; Total adds up the
 * stars through Read, so a rejected result counts for nothing there too.
 */
#include "puzzle/LotStars.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PrefsStore.h"
#include "services/Shortcuts.h"

namespace puzzle {
namespace {

using services::Prefs;

constexpr int kSlackShare = 4;  // a quarter of the least swipes, at least one
constexpr char kTag[] = "LotStars";

std::optional<int> StoredInt(const std::string& key) {
    // The type is checked first, so a value stored as another type counts as missing.
    if (Prefs().TypeOf(key) != engine::PrefType::Int) return std::nullopt;
    return Prefs().GetInt(key);
}

}  // namespace

int LotStars::Slack(int least) { return std::max(1, least / kSlackShare); }

int LotStars::Stars(int moves, int least) {
    // For a least of 12 the slack is 3: up to 12 moves earn three stars, 13 to 15 two, and 16 or
    // more one.
    if (moves <= least) return kMostStars;
    if (moves <= least + Slack(least)) return kMostStars - 1;
    return 1;
}

std::string LotStars::StarsKey(int lot) { return fmt::format("PuzzleStars{}", lot); }
std::string LotStars::MovesKey(int lot) { return fmt::format("PuzzleMoves{}", lot); }

std::optional<LotStars::Best> LotStars::Read(int lot) {
    const std::string starsKey = StarsKey(lot);
    const std::string movesKey = MovesKey(lot);
    if (!Prefs().HasKey(starsKey) && !Prefs().HasKey(movesKey)) return std::nullopt;
    const auto stars = StoredInt(starsKey);
    const auto moves = StoredInt(movesKey);
    // Both values must be there and in range; one without the other is treated as damaged.
    if (!stars || !moves || *stars < 1 || *stars > kMostStars || *moves < 1) {
        engine::Log::Tagged(kTag, fmt::format("lot {}: ignoring a damaged stored result", lot));
        return std::nullopt;
    }
    return Best{*moves, *stars};
}

LotStars::Best LotStars::Keep(int lot, int moves, int least) {
    Best best{moves, Stars(moves, least)};
    if (const auto stored = Read(lot)) {
        // Moves and stars are bettered separately, so a worse clear lowers neither.
        best.moves = std::min(best.moves, stored->moves);
        best.stars = std::max(best.stars, stored->stars);
    }
    Prefs().SetInt(StarsKey(lot), best.stars);
    Prefs().SetInt(MovesKey(lot), best.moves);
    return best;
}

int LotStars::Total(int lots) {
    int total = 0;
    for (int lot = 1; lot <= lots; ++lot)
        if (const auto best = Read(lot)) total += best->stars;
    return total;
}

}  // namespace puzzle
