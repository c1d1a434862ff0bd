/*
 * Picks the lot for this scene load, puts it in place and tells listeners its level number. Awake
 * creates the parent object that Place needs; Start then applies the stored order, brings the
 * stored index into range and places the lot found there. Lots are numbered against a snapshot of
 * the scene's own list, so the snapshot has to be taken before Levels is first reordered.
 * LevelsArrayReshuffle writes a new order in those same numbers, which ApplyStoredOrder can read
 * on a later start.
 */
#include "puzzle/LevelManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "puzzle/GameData.h"
#include "puzzle/LevelInfo.h"
#include "services/AdsManager.h"

namespace puzzle {
namespace {

constexpr const char* kTag = "LevelManager";
// "LevelsIndex" counts lots from 1.
constexpr int kFirstIndex = 1;

}  // namespace

engine::Ref<LevelManager> LevelManager::instance;

void LevelManager::Awake() {
    engine::Application::Get().orientation = engine::ScreenOrientation::Portrait;
    instance = this;
    LevelParent = &gameObject().scene().CreateObject(kLevelParentName);
}

void LevelManager::Start() {
    LevelStart();
    services::AdsManager::Instance->LogEvent("levelno_" + std::to_string(GameData::GetLevelNumber()));
}

// A stored order that names a lot twice or one the scene does not have is
// set back to the scene's own order: left as it is, it would hide some lots
// at every start from now on.
void LevelManager::ApplyStoredOrder() {
    const int n = static_cast<int>(Levels.size());
    try {
        if (!GameData::LevelRandomizationOrderHasKey())
            GameData::SetLevelRandomizationOrder(LevelRandomization::Identity(n));
        LevelRandomization record = GameData::GetLevelRandomizationOrder();
        // A record shorter than the lot list cannot place every lot, so 3 stored entries for 5
        // lots become 0 to 4. A longer record is accepted, and only its first n entries are read.
        if (n > static_cast<int>(record.order.size())) {
            record = LevelRandomization::Identity(n);
            GameData::SetLevelRandomizationOrder(record);
        }
        // Checked before Levels is written, so a bad record leaves the current order untouched.
        CheckOrder(record, n);
        // Reads from the snapshot, because copying within Levels would overwrite lots still to be
        // placed. The order {2, 0, 1} gives own[2], own[0], own[1].
        const auto& own = SceneOrder();
        for (int i = 0; i < n; ++i)
            Levels[static_cast<std::size_t>(i)] =
                own[static_cast<std::size_t>(record.order[static_cast<std::size_t>(i)])];
    } catch (const std::exception& failure) {
        engine::Log::Tagged(kTag, failure.what());
        GameData::SetLevelRandomizationOrder(LevelRandomization::Identity(n));
    }
}

// The record must hold at least n entries. With n values in 0 to n-1 and no repeat, every lot is
// named: for n = 3, {0, 2, 2} throws at the last entry.
void LevelManager::CheckOrder(const LevelRandomization& record, int n) {
    std::vector<bool> seen(static_cast<std::size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        const int k = record.order[static_cast<std::size_t>(i)];
        if (k < 0 || k >= n) throw std::out_of_range("the stored level order names lot " + std::to_string(k));
        if (seen[static_cast<std::size_t>(k)])
            throw std::invalid_argument("the stored level order repeats lot " + std::to_string(k));
        seen[static_cast<std::size_t>(k)] = true;
    }
}

void LevelManager::LevelStart() {
    ApplyStoredOrder();
    const int n = static_cast<int>(Levels.size());
    if (n == 0) {
        engine::Log::Tagged(kTag, "the scene has no lots");
        return;
    }
    const int shown = GameData::GetLevelNumber();
    // A stored index outside the lots (down to INT_MIN) is put back in range.
    const int stored = GameData::GetLevelNumberIndex();
    // The clamp needs n to be at least 1, which the early return above ensures. With 10 lots, a
    // stored 0 becomes 1 and a stored 14 becomes 10.
    const int p = std::clamp(stored, kFirstIndex, n);
    if (p != stored) GameData::SetLevelNumberIndex(p);
    // The position counts from 0 and the announced number from 1. In test mode levelnumber is
    // itself a position, so 1 chooses the second lot and announces level 2; otherwise the number
    // comes from the level counter, not from the index.
    const int position = TestLevel ? levelnumber : p - 1;
    const int number = TestLevel ? std::max(levelnumber + 1, 1) : std::max(shown, 1);
    const auto& chosen = Levels[static_cast<std::size_t>(std::clamp(position, 0, n - 1))];
    if (!chosen) {
        engine::Log::Tagged(kTag, "the chosen lot could not be built");
        return;
    }
    Place(*chosen, NumberOf(chosen));
    levelCreateFuncEvent.Invoke(number);
}

const std::vector<engine::LazyRef<LevelInfo>>& LevelManager::SceneOrder() {
    // Filled on the first call and then left alone, so lot numbers stay the same however often
    // Levels is reordered.
    if (sceneOrder_.empty()) sceneOrder_ = Levels;
    return sceneOrder_;
}

int LevelManager::NumberOf(const engine::LazyRef<LevelInfo>& level) {
    const auto& own = SceneOrder();
    // A lot that is not in the snapshot gets the snapshot's size as its number.
    return static_cast<int>(std::find(own.begin(), own.end(), level) - own.begin());
}

void LevelManager::Place(LevelInfo& level, int number) {
    auto& object = level.gameObject();
    // LevelInfo::KeepResult parses this name to know which lot's stars to store, so it must stay a
    // plain number.
    object.SetName(std::to_string(number));
    object.SetActive(false);
    object.transform().SetPosition({});
    object.transform().SetRotation({});
    object.SetActive(true);
    object.transform().SetPosition({});
    object.transform().SetRotation({});
    object.transform().SetLocalScale(engine::Vector3::one());
    CurrentLevel = &level;
    object.SetParent(LevelParent.get());
    object.SetActive(true);
}

void LevelManager::LevelsArrayReshuffle() {
    const int n = static_cast<int>(Levels.size());
    // Each position swaps with itself or a later one, so no lot is lost or repeated. With
    // shuffling off, the present order of Levels is still written to the store.
    if (allowLevelsRandomizationOrderAfterAllLevelsPlayed) {
        auto& random = engine::Random::Get();
        for (int i = 0; i < n; ++i)
            std::swap(Levels[static_cast<std::size_t>(i)], Levels[static_cast<std::size_t>(random.Range(i, n))]);
        // The next pass must not open with the lot just played.
        if (n > 1 && Levels.front() == CurrentLevel)
            std::swap(Levels.front(), Levels[static_cast<std::size_t>(random.Range(1, n))]);
    }
    // A damaged stored record is rebuilt rather than read.
    LevelRandomization record;
    try {
        record = GameData::GetLevelRandomizationOrder();
    } catch (const std::exception& failure) {
        engine::Log::Tagged(kTag, failure.what());
    }
    // The record grows to fit the lots but never shrinks: with 12 stored entries and 10 lots, the
    // last two keep their values.
    record.order.resize(std::max(record.order.size(), Levels.size()));
    for (int i = 0; i < n; ++i)
        record.order[static_cast<std::size_t>(i)] = NumberOf(Levels[static_cast<std::size_t>(i)]);
    GameData::SetLevelRandomizationOrder(record);
}

}  // namespace puzzle
