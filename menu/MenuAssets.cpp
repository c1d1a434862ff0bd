/*
 * Turns the menu's JSON file into a MenuAssets, checking every number against a range on the way.
 * Load hands Read to the JSON reader, and Read calls one small reader per section. The result is
 * all or nothing: one bad field costs the whole file, and the caller gets the empty defaults and a
 * log line.
 */
#include "menu/MenuAssets.h"

#include <limits>
#include <stdexcept>

#include "engine/core/DataCheck.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace menu {
namespace {

using nlohmann::json;
using Check = engine::DataCheck;

const std::filesystem::path kRelativeFile = std::filesystem::path("assets") / "menu.json";
constexpr char kTag[] = "MenuAssets";
// A grid builds a button per level at start: past this, the menu would take
// long to open for no playable level.
constexpr int kMaxGridLevels = 1000;
constexpr int kMaxColumns = 100;
// Generous limit for any size or distance: four landscape canvas widths.
constexpr float kMaxExtent = 4 * engine::Canvas::kLandscapeSize.x;  // canvas pixels
constexpr std::size_t kMaxStoreVehicles = 64;
constexpr int kMaxPrice = std::numeric_limits<int>::max();

// Reads a two-number list as a vector, both sides above 0. The shape is tested first because
// indexing a const JSON array past its end is undefined.
engine::Vector2 Extent(const json& object, const char* key) {
    const json& pair = Check::Field(object, key);
    if (!pair.is_array() || pair.size() != 2)
        throw std::invalid_argument(std::string(key) + " must be a list of 2 numbers");
    const std::string what = std::string("a side of ") + key;
    return {Check::PositiveNumber(pair[0], what, kMaxExtent), Check::PositiveNumber(pair[1], what, kMaxExtent)};
}

// Levels and columns start at 1, which keeps the grid arithmetic from dividing by zero.
MenuAssets::Grid ReadGrid(const json& entry) {
    MenuAssets::Grid grid;
    grid.levels = Check::Int(entry, "levels", 1, kMaxGridLevels);
    grid.columns = Check::Int(entry, "columns", 1, kMaxColumns);
    grid.buttonSize = Extent(entry, "buttonSize");
    grid.spacing = Extent(entry, "spacing");
    // Optional: a grid that does not scroll leaves it out and gets 0.
    grid.visibleHeight = entry.contains("visibleHeight") ? Check::Float(entry, "visibleHeight", 0, kMaxExtent) : 0;
    return grid;
}

MenuAssets::Garage ReadGarage(const json& entry) {
    MenuAssets::Garage garage;
    garage.selectedThumbnail = Check::Field(entry, "selectedThumbnail").get<std::string>();
    garage.otherThumbnail = Check::Field(entry, "otherThumbnail").get<std::string>();
    garage.thumbnailSize = Extent(entry, "thumbnailSize");
    garage.thumbnailSpacing = Check::Positive(entry, "thumbnailSpacing", kMaxExtent);
    garage.visibleWidth = Check::Positive(entry, "visibleWidth", kMaxExtent);
    return garage;
}

// A price of 0 is accepted, and so is an empty key, but the key has to be a string.
MenuAssets::StoreVehicle ReadStoreVehicle(const json& entry) {
    return {Check::Field(entry, "key").get<std::string>(), Check::Int(entry, "price", 0, kMaxPrice)};
}

MenuAssets Read(const json& root) {
    MenuAssets assets;
    // The number of frames is not checked, so users of the list must test its size before
    // indexing.
    assets.levelFrames = Check::Field(root, "levelFrames").get<std::vector<std::string>>();
    assets.parkingGrid = Check::Entry("parkingGrid", [&] { return ReadGrid(Check::Field(root, "parkingGrid")); });
    assets.drivingGrid = Check::Entry("drivingGrid", [&] { return ReadGrid(Check::Field(root, "drivingGrid")); });
    assets.garage = Check::Entry("garage", [&] { return ReadGarage(Check::Field(root, "garage")); });
    assets.simpleStore = Check::Entries(Check::Items(root, "simpleStore", 1, kMaxStoreVehicles), "store vehicle",
                                        ReadStoreVehicle);
    return assets;
}

}  // namespace

std::filesystem::path MenuAssets::DefaultFile() { return engine::FindDataFile(kRelativeFile); }

// Does not fail towards the caller. After an error the returned grids have 0 levels and 1 column,
// so the menu builds no level buttons and still computes valid layouts.
MenuAssets MenuAssets::Load(const std::filesystem::path& file) {
    std::string error;
    auto assets = engine::ReadJsonFile<MenuAssets>(file, error, Read);
    if (assets) return std::move(*assets);
    engine::Log::Tagged(kTag, error);
    return {};
}

}  // namespace menu
