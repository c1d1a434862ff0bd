/*
 * Turns a run of arbitrary bytes into a file, a scenario text or stored settings, runs the game's
 * own readers on it and checks the outcome. Targets that need a file empty a scratch folder first,
 * so an earlier input's files cannot colour the result. Some targets only ask that the readers
 * return; SaveFile and PuzzleOrder take parameters from their leading bytes and state promises
 * through Require, which aborts when one fails.
 */
#include "fuzz/FuzzTargets.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScenarioParser.h"
#include "driving/CityFile.h"
#include "driving/DrivingLevelFile.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/SceneManager.h"
#include "engine/vehicle/BusTable.h"
#include "menu/DataManager.h"
#include "menu/MenuAssets.h"
#include "parking/ParkingLevelTable.h"
#include "puzzle/GameData.h"
#include "puzzle/GamePlayerPrefKeys.h"
#include "puzzle/LevelInfo.h"
#include "puzzle/LevelManager.h"
#include "puzzle/PuzzleLotTable.h"
#include "services/DeploySettings.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// A folder of this process's own, emptied for every input.
const fs::path& Scratch() {
    // The process id keeps fuzzers running side by side out of each other's folders.
    static const fs::path folder = fs::temp_directory_path() / ("busline-fuzz-" + std::to_string(::getpid()));
    return folder;
}

constexpr std::size_t kMostBuses = 8;
constexpr std::size_t kMostLots = 8;
constexpr std::size_t kOrderHeader = 2;  // the lot count and the stored position

const fs::path& EmptyScratch() {
    // A failed removal is ignored, but failing to create the folder throws, since the targets
    // cannot work without it.
    std::error_code ignored;
    fs::remove_all(Scratch(), ignored);
    fs::create_directories(Scratch());
    return Scratch();
}

void WriteBytes(const fs::path& file, const std::uint8_t* data, std::size_t size) {
    // An ofstream does not create folders and fails without an exception, so the parents are made
    // first.
    fs::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of the statement, so the bytes are written out
    // before a loader opens the file.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

fs::path WriteInput(const std::uint8_t* data, std::size_t size, const char* name) {
    fs::path file = EmptyScratch() / name;
    WriteBytes(file, data, size);
    return file;
}

// A broken promise aborts, which the fuzzer reports as a crash and the
// regression test as a failure.
void Require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

// Compares as multisets: order is free, but lengths and repeats count, so 0, 0, 2 does not match
// 0, 1, 2.
template <class T>
bool SameEntries(const std::vector<T>& a, const std::vector<T>& b) {
    return std::is_permutation(a.begin(), a.end(), b.begin(), b.end());
}

// The first `lots` entries of the stored order name each lot once.
bool StoredOrderIsWhole(std::size_t lots) {
    std::vector<std::int32_t> order;
    try {
        order = puzzle::GameData::GetLevelRandomizationOrder().order;
    } catch (const std::exception&) {
        // A stored order that throws on reading counts as broken, so the caller's promise is what
        // gets reported.
        return false;
    }
    // A longer order is accepted and cut: with 3 lots, 2, 0, 1, 7 becomes 2, 0, 1 and passes,
    // while 2, 0 is too short.
    if (order.size() < lots) return false;
    order.resize(lots);
    std::vector<std::int32_t> identity(lots);
    std::iota(identity.begin(), identity.end(), 0);
    return SameEntries(order, identity);
}

// The stored position from one byte, read as signed; its two extremes stand
// for the int's, which an edited store can hold.
int StoredPosition(std::uint8_t byte) {
    // For example 5 stays 5 and 0xFF becomes -1, while 0x80 and 0x7F become the smallest and
    // largest int.
    const auto position = static_cast<std::int8_t>(byte);
    if (position == std::numeric_limits<std::int8_t>::min()) return std::numeric_limits<int>::min();
    if (position == std::numeric_limits<std::int8_t>::max()) return std::numeric_limits<int>::max();
    return position;
}

}  // namespace

void PrefsStoreFile(const std::uint8_t* data, std::size_t size) {
    const fs::path file = WriteInput(data, size, "prefs.sqlite");
    engine::Log log({}, false);
    engine::PrefsStore store(file, log);
    // Copies each value to a new key ending in "!", so the store has to write back whatever it
    // managed to read.
    for (const auto& key : store.Keys()) store.SetString(key + "!", store.GetString(key));
    store.Commit();
}

void ScenarioText(const std::uint8_t* data, std::size_t size) {
    // The view carries the length, so the bytes need no terminating zero.
    app::ScenarioParser::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
}

void DataFile(const std::uint8_t* data, std::size_t size) {
    // The menu's loader writes its refusal to the running engine's log. Each
    // input has an engine of its own, so none is left over for the others.
    engine::Engine engine;
    const fs::path file = WriteInput(data, size, "data.json");
    std::string error;
    // The same bytes go to each loader whatever format it expects; results and error texts are
    // ignored, because returning is the whole test.
    engine::BusTable::Load(file, error);
    parking::ParkingLevelTable::Load(file, error);
    services::DeploySettings::Load(file, error);
    menu::MenuAssets::Load(file);
    driving::CityFile::Load(file, error);
    driving::DrivingLevelFile::Load(file, error);
    puzzle::PuzzleLotTable::Load(file, error);
}

void SaveFile(const std::uint8_t* data, std::size_t size) {
    // Byte 0 gives 1 bus for 0 or 8 and 8 buses for 15. It is left out of the file; an empty input
    // means one bus and an empty file.
    const std::size_t buses = 1 + (size ? data[0] % kMostBuses : 0);
    engine::EngineOptions options;
    options.dataDir = EmptyScratch() / "data";
    engine::Engine engine(options);
    const fs::path file = menu::DataManager::Path();
    // WriteInput would not do here: it empties the scratch folder, which by now holds the running
    // engine's data folder.
    WriteBytes(file, size ? data + 1 : data, size ? size - 1 : 0);
    const menu::CarData loaded = menu::DataManager::load(menu::CarData::Initial(buses));
    Require(loaded.car_decal.size() >= buses && loaded.car_wrap.size() >= buses && loaded.car_state.size() >= buses,
            "the loaded looks cover every bus");
    Require(menu::DataManager::Parse(menu::DataManager::Serialize(loaded)) == loaded, "the looks read back as saved");
    // Read afresh from disk, so this checks what the load left there rather than the record in
    // memory.
    const auto left = engine::ReadWholeFile(file);
    Require(left && menu::DataManager::Parse(*left), "the save file left behind reads");
}

void PuzzleOrder(const std::uint8_t* data, std::size_t size) {
    // Both header bytes are read below, so shorter inputs are dropped; exactly two bytes leave an
    // empty stored order.
    if (size < kOrderHeader) return;
    const std::size_t lots = 1 + data[0] % kMostLots;
    engine::Engine engine;
    auto& prefs = engine::PrefsStore::Get();
    // The settings go in before the manager starts, so LevelStart meets them as if an earlier run
    // had saved them.
    prefs.SetInt(puzzle::GamePlayerPrefKeys::LevelsIndex, StoredPosition(data[1]));
    prefs.SetString(puzzle::GamePlayerPrefKeys::LevelsRandomizationOrder,
                    std::string(reinterpret_cast<const char*>(data + kOrderHeader), size - kOrderHeader));
    // The lots in the scene's own order, which numbers them.
    auto& scene = engine::SceneManager::Get().GetActiveScene();
    std::vector<engine::LazyRef<puzzle::LevelInfo>> own;
    for (std::size_t i = 0; i < lots; ++i)
        own.emplace_back(&scene.CreateObject("Lot" + std::to_string(i)).AddComponent<puzzle::LevelInfo>());
    auto& manager = scene.CreateObject("LevelManager").AddComponent<puzzle::LevelManager>();
    // The manager gets its own copy to rearrange, while `own` stays in creation order as the list
    // to compare with.
    manager.Levels = own;
    manager.LevelStart();
    Require(std::find(own.begin(), own.end(), manager.CurrentLevel) != own.end(), "a start plays one of the lots");
    Require(SameEntries(manager.Levels, own), "the order keeps each lot once");
    Require(StoredOrderIsWhole(lots), "a start leaves a whole stored order");
    manager.LevelsArrayReshuffle();
    Require(SameEntries(manager.Levels, own), "a reshuffle keeps each lot once");
    Require(StoredOrderIsWhole(lots), "a reshuffle stores a whole order");
}

}  // namespace fuzz
