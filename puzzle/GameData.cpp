/*
 * Reads and writes the puzzle's saved progress through the preferences store, with a default for
 * each number not yet stored. Awake publishes the instance and runs the first-run set-up, which a
 * version key keeps from happening twice. The shuffled level order is the one structured value: it
 * is stored as JSON text and checked entry by entry when read back, throwing on anything
 * malformed.
 */
#include "puzzle/GameData.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/JsonText.h"
#include "puzzle/GamePlayerPrefKeys.h"
#include "services/Shortcuts.h"

namespace puzzle {
namespace {

using services::Prefs;

using Keys = GamePlayerPrefKeys;

constexpr int kFirstLevel = 1;
constexpr int kFirstIndex = 1;
constexpr int kFirstAttempt = 1;

// Each version has its own key, the number appended to a common prefix, so raising kGameVersion
// makes the set-up run again.
std::string VersionKey(int n) { return Keys::GameVersion + std::to_string(n); }

// A wider number would wrap onto a lot it never named.
bool IsInt32(const nlohmann::json& entry) {
    using Limits = std::numeric_limits<std::int32_t>;
    // A fraction is refused even when whole, such as 3.0, because JSON stores it as a
    // floating-point number.
    if (!entry.is_number_integer()) return false;
    // Unsigned values are compared unsigned, since a huge one would turn negative as int64.
    // 2147483647 passes and 2147483648 doesn't.
    if (entry.is_number_unsigned()) return entry.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    const auto number = entry.get<std::int64_t>();
    return number >= Limits::min() && number <= Limits::max();
}

}  // namespace

engine::Ref<GameData> GameData::instance;

void GameData::Awake() {
    instance = this;
    Initialization();
}

// Runs once per version. The level number starts over at the first level, while coins already
// earned are kept.
void GameData::Initialization() {
    if (GameVersionHasKey(kGameVersion)) return;
    SetGameVerionKey(kGameVersion, 1);
    // Writes back what was read: an existing total is unchanged, and a missing one becomes a
    // stored 0.
    SetCoins(GetCoins());
    SetLevelNumber(kFirstLevel);
}

bool GameData::GameVersionHasKey(int n) { return Prefs().HasKey(VersionKey(n)); }
void GameData::SetGameVerionKey(int n, int value) { Prefs().SetInt(VersionKey(n), value); }
int GameData::GetGameVersionKey(int n) { return Prefs().GetInt(VersionKey(n), 0); }
void GameData::SetCoins(int coins) { Prefs().SetInt(Keys::Coins, coins); }
int GameData::GetCoins() { return Prefs().GetInt(Keys::Coins, 0); }
void GameData::SetLevelNumber(int level) { Prefs().SetInt(Keys::Level, level); }
int GameData::GetLevelNumber() { return Prefs().GetInt(Keys::Level, kFirstLevel); }
void GameData::SetLevelNumberIndex(int index) { Prefs().SetInt(Keys::LevelsIndex, index); }
int GameData::GetLevelNumberIndex() { return Prefs().GetInt(Keys::LevelsIndex, kFirstIndex); }
bool GameData::LevelRandomizationOrderHasKey() { return Prefs().HasKey(Keys::LevelsRandomizationOrder); }
void GameData::SetLevelAttemptRate(int rate) { Prefs().SetInt(Keys::LevelAttemptRate, rate); }
int GameData::GetLevelAttemptRate() { return Prefs().GetInt(Keys::LevelAttemptRate, kFirstAttempt); }
// Stops at the largest int, where adding one would overflow.
int GameData::OneMore(int n) { return n < std::numeric_limits<int>::max() ? n + 1 : n; }

void GameData::SetLevelRandomizationOrder(const LevelRandomization& record) {
    // The order is wrapped in an object, as in {"order":[3,1,2]}, which is the shape the reader
    // below insists on.
    const nlohmann::json document{{"order", record.order}};
    Prefs().SetString(Keys::LevelsRandomizationOrder, document.dump());
}

// Checks run from the outside in: nesting depth, valid text, an object, the array, then each
// entry. The first failure throws, so a partly read order is never returned.
LevelRandomization GameData::GetLevelRandomizationOrder() {
    engine::JsonText::Failure failure = engine::JsonText::Failure::None;
    const auto document = engine::JsonText::Parse(Prefs().GetString(Keys::LevelsRandomizationOrder), failure);
    // Excessive depth is told apart from other parse failures so that the message can give its own
    // reason.
    if (failure == engine::JsonText::Failure::TooDeep)
        throw std::runtime_error("the stored level order " + engine::JsonText::Why(failure));
    if (failure != engine::JsonText::Failure::None || !document.is_object())
        throw std::runtime_error("the stored level order is not a JSON object");
    const auto order = document.find("order");
    if (order == document.end() || !order->is_array())
        throw std::runtime_error("the stored level order has no \"order\" array");
    LevelRandomization record;
    for (const auto& entry : *order) {
        if (!IsInt32(entry))
            throw std::runtime_error("the stored level order holds " + engine::JsonText::Excerpt(entry));
        // The narrowing is exact because IsInt32 has already limited the range.
        record.order.push_back(static_cast<std::int32_t>(entry.get<std::int64_t>()));
    }
    return record;
}

}  // namespace puzzle
