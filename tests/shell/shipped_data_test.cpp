/*
 * Damages one value at a time in copies of the shipped data files and checks that the matching
 * loader refuses the copy with a precise message. Small adapters give the different loaders one
 * shape, path in and error text out, so a single table can drive them all. For each row the
 * shipped file is loaded first, then parsed, changed, written to a temporary folder and loaded
 * again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "driving/CityFile.h"
#include "driving/DrivingLevelFile.h"
#include "engine/core/Log.h"
#include "engine/vehicle/BusTable.h"
#include "menu/MenuAssets.h"
#include "parking/ParkingLevelTable.h"
#include "puzzle/PuzzleLotTable.h"
#include "services/DeploySettings.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// Each loader's error for a file: "" when it loaded.
using Loader = std::function<std::string(const std::filesystem::path&)>;

std::string LoadBuses(const std::filesystem::path& file) {
    std::string error;
    // An empty table is how this loader reports failure, so the error text is passed on only then.
    const bool loaded = !engine::BusTable::Load(file, error).empty();
    return loaded ? "" : error;
}

std::string LoadLevels(const std::filesystem::path& file) {
    std::string error;
    const bool loaded = !parking::ParkingLevelTable::Load(file, error).empty();
    return loaded ? "" : error;
}

// The menu logs what it cannot load and runs on empty tables.
std::string LoadMenu(const std::filesystem::path& file) {
    // The log is shared and keeps earlier lines, so it is emptied first; otherwise the last line
    // could belong to an earlier load.
    engine::Log::Get().Clear();
    const auto assets = menu::MenuAssets::Load(file);
    const auto& lines = engine::Log::Get().lines();
    // MenuAssets::Load has no error argument. An empty store together with a logged line is taken
    // as the failure, and that line as its message.
    if (assets.simpleStore.empty() && !lines.empty()) return lines.back();
    return "";
}

std::string LoadDeploy(const std::filesystem::path& file) {
    std::string error;
    return services::DeploySettings::Load(file, error) ? "" : error;
}

std::string LoadLots(const std::filesystem::path& file) {
    std::string error;
    const bool loaded = !puzzle::PuzzleLotTable::Load(file, error).empty();
    return loaded ? "" : error;
}

std::string LoadCity(const std::filesystem::path& file) {
    std::string error;
    return driving::CityFile::Load(file, error) ? "" : error;
}

// The levels as the driving scene reads them: against the shipped city's stops.
std::string LoadDrivingLevels(const std::filesystem::path& file) {
    std::string error;
    // Levels refer to stops by number, so the stop count must be known before they can be checked.
    // If the city itself fails to load, its error is returned in place of a level error.
    const auto city = driving::CityFile::Load(driving::CityFile::DefaultFile(), error);
    if (!city) return error;
    const bool loaded = !driving::DrivingLevelFile::Load(file, error, static_cast<int>(city->stops.size())).empty();
    return loaded ? "" : error;
}

// One row of the table: the shipped file, the adapter that loads it, the edit that breaks it, and
// the two pieces of text the error must contain, first the place and then the broken rule.
struct Damage {
    const char* file;
    Loader load;
    std::function<void(json&)> change;
    const char* entry;
    const char* rule;
};

class ShippedDataTest : public testing_support::EngineFixture {};

// One broken rule in a shipped file refuses the file, naming the file, the
// entry and the rule, so nothing half-read reaches the game.
TEST_F(ShippedDataTest, EachFileRefusesAValueOutsideItsRule) {
    const testing_support::TempFolder folder("shipped");
    // The price of 3000000000 is above the int limit of 2147483647 and would wrap to -1294967296
    // if narrowed first, so seeing the full number in the message proves the check runs before
    // that. Lot 2 accepts only index 2, its own position in the list. Stop 80 is refused because
    // the shipped city has 80 stops, numbered 0 to 79. Rules that end in "to " leave the upper
    // limit open. Adding or removing shipped entries can shift these limits and positions, so the
    // rows must follow the data.
    const Damage cases[] = {
        {"assets/buses.json", LoadBuses, [](json& j) { j["buses"][3]["price"] = -5; }, "bus 3 (",
         "price is -5; it must be from 0 to 2147483647"},
        {"assets/buses.json", LoadBuses, [](json& j) { j["buses"][0]["wheelRadius"] = 50; }, "bus 0 (City Hopper)",
         "wheelRadius is 50; it must be above 0 and at most 2"},
        {"assets/buses.json", LoadBuses, [](json& j) { j["buses"][1]["price"] = 3000000000u; }, "bus 1 (",
         "price is 3000000000"},
        {"assets/parking/levels.json", LoadLevels, [](json& j) { j["levels"][0]["reward"] = -100; },
         "level 0 (Level 1: First Stop)", "reward is -100; it must be from 0 to 2147483647"},
        {"assets/parking/levels.json", LoadLevels, [](json& j) { j["levels"][2]["finish"]["size"][0] = -8; },
         "level 2 (", "finish: a side of size is -8; it must be above 0"},
        {"assets/menu.json", LoadMenu, [](json& j) { j["parkingGrid"]["levels"] = 1000000; }, "parkingGrid",
         "levels is 1000000; it must be from 1 to 1000"},
        {"assets/menu.json", LoadMenu, [](json& j) { j["simpleStore"][1]["price"] = -2000; }, "store vehicle 1",
         "price is -2000; it must be from 0 to 2147483647"},
        {"config/deploy.json", LoadDeploy, [](json& j) { j["privacyPolicyUrl"] = "javascript:alert(1)"; }, "",
         "privacyPolicyUrl is \"javascript:alert(1)\"; it must start with https:// or http://"},
        {"config/deploy.json", LoadDeploy, [](json& j) { j["links"]["website"] = "file:///etc/passwd"; }, "links",
         "website is \"file:///etc/passwd\""},
        {"assets/puzzle/lots.json", LoadLots, [](json& j) { j["lots"][4]["cars"][0]["column"] = 40; }, "lot 4: car 0",
         "column is 40; it must be from 0 to 29"},
        {"assets/puzzle/lots.json", LoadLots, [](json& j) { j["lots"][2]["index"] = 7; }, "lot 2",
         "index is 7; it must be from 2 to 2"},
        {"assets/puzzle/lots.json", LoadLots, [](json& j) { j["lots"][0]["cars"][1] = j["lots"][0]["cars"][0]; },
         "lot 0", "car 1 leaves the lot or overlaps another car"},
        {"assets/puzzle/lots.json", LoadLots, [](json& j) { j["lots"][20]["hurdles"][0]["to"] = 30; },
         "lot 20: hurdle 0", "to is 30; it must be from 0 to "},
        {"assets/puzzle/lots.json", LoadLots, [](json& j) { j["lots"][0]["chain"] = 0; }, "lot 0", "chain is 0"},
        {"assets/puzzle/lots.json", LoadLots, [](json& j) { j["lots"][20]["walls"][0]["from"] = -1; }, "lot 20: wall 0",
         "from is -1; it must be from 0 to "},
        {"assets/driving/levels.json", LoadDrivingLevels, [](json& j) { j["levels"][0]["reward"] = -100; },
         "level 0 (Level 1: First Fares)", "reward is -100; it must be from 0 to 2147483647"},
        {"assets/driving/levels.json", LoadDrivingLevels, [](json& j) { j["levels"][0]["points"][1]["stop"] = 80; },
         "level 0 (Level 1: First Fares): point 1", "stop is 80; it must be from 0 to 79"},
        {"assets/driving/levels.json", LoadDrivingLevels, [](json& j) { j["levels"][3]["route"][5][4] = 99; },
         "level 3 (", "route step 5: a step's point is 99; it must be from -1 to "},
        {"assets/driving/levels.json", LoadDrivingLevels, [](json& j) { j["levels"][1]["start"][0] = 1e30; },
         "level 1 (", "a coordinate is 1e+30; it must be from -10000 to 10000"},
        {"assets/driving/city.json", LoadCity, [](json& j) { j["roads"][0][1] = 99; }, "road 0",
         "a road's second junction is 99; it must be from 0 to 24"},
        {"assets/driving/city.json", LoadCity, [](json& j) { j["laneWidth"] = -4; }, "",
         "laneWidth is -4; it must be above 0"},
        {"assets/driving/city.json", LoadCity, [](json& j) { j["stops"][3]["road"] = 40; }, "stop 3",
         "road is 40; it must be from 0 to 39"},
        {"assets/driving/city.json", LoadCity, [](json& j) { j["blocks"][2]["buildings"][0]["size"][1] = 0; },
         "block 2: building 0", "a side of a size is 0; it must be above 0"},
    };
    for (const auto& c : cases) {
        const auto shipped = std::filesystem::path(BUSLINE_SOURCE_DIR) / c.file;
        // The untouched file has to load first, or the error seen later could come from something
        // other than the edit. A failure here ends the whole test.
        ASSERT_EQ(c.load(shipped), "") << c.file << " as shipped loads";
        // Parsing the shipped file anew for every row keeps each edit alone; damage from earlier
        // rows never piles up.
        json document = json::parse(std::ifstream(shipped));
        c.change(document);
        // Only the file name is kept, so parking and driving levels share one path in the folder.
        // Each row overwrites it just before loading.
        const auto damaged = folder / std::filesystem::path(c.file).filename().string();
        std::ofstream(damaged) << document.dump();
        const std::string error = c.load(damaged);
        // The message must open its reason with the full path of the damaged copy, which also
        // shows that the loader read the copy and not the shipped file.
        EXPECT_THAT(error, HasSubstr(damaged.string() + ": ")) << c.rule;
        EXPECT_THAT(error, HasSubstr(c.entry)) << c.rule;
        EXPECT_THAT(error, HasSubstr(c.rule));
    }
}

}  // namespace
