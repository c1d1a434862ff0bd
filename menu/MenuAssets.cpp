#include "menu/MenuAssets.h"

#include <algorithm>

#include "engine/core/JsonFile.h"

#include "engine/core/Log.h"

namespace menu {
namespace {

using nlohmann::json;

const std::filesystem::path kRelativeFile = std::filesystem::path("assets") / "menu.json";
constexpr char kTag[] = "MenuAssets";

engine::Vector2 Pair(const json& value) { return {value.at(0).get<float>(), value.at(1).get<float>()}; }

MenuAssets::Grid ReadGrid(const json& entry) {
    MenuAssets::Grid grid;
    grid.levels = entry.at("levels").get<int>();
    grid.columns = std::max(1, entry.at("columns").get<int>());
    grid.buttonSize = Pair(entry.at("buttonSize"));
    grid.spacing = Pair(entry.at("spacing"));
    grid.visibleHeight = entry.value("visibleHeight", 0.0f);
    return grid;
}

MenuAssets::Garage ReadGarage(const json& entry) {
    MenuAssets::Garage garage;
    garage.selectedThumbnail = entry.at("selectedThumbnail").get<std::string>();
    garage.otherThumbnail = entry.at("otherThumbnail").get<std::string>();
    garage.thumbnailSize = Pair(entry.at("thumbnailSize"));
    garage.thumbnailSpacing = entry.at("thumbnailSpacing").get<float>();
    garage.visibleWidth = entry.at("visibleWidth").get<float>();
    return garage;
}

MenuAssets Read(const json& root) {
    MenuAssets assets;
    assets.levelFrames = root.at("levelFrames").get<std::vector<std::string>>();
    assets.parkingGrid = ReadGrid(root.at("parkingGrid"));
    assets.drivingGrid = ReadGrid(root.at("drivingGrid"));
    assets.garage = ReadGarage(root.at("garage"));
    for (const auto& vehicle : root.at("simpleStore"))
        assets.simpleStore.push_back({vehicle.at("key").get<std::string>(), vehicle.at("price").get<int>()});
    return assets;
}

}  // namespace

std::filesystem::path MenuAssets::DefaultFile() { return engine::FindDataFile(kRelativeFile); }

MenuAssets MenuAssets::Load(const std::filesystem::path& file) {
    std::string error;
    auto assets = engine::ReadJsonFile<MenuAssets>(file, error, Read);
    if (assets) return std::move(*assets);
    engine::Log::Tagged(kTag, error);
    return {};
}

}  // namespace menu
