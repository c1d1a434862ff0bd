#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace menu {

// The menu's scene data from assets/menu.json: the level grids' layout and
// frames, the garage's thumbnail strip, and the six-vehicle store's keys and
// prices. A missing or damaged file is logged and leaves the tables empty.
struct MenuAssets {
    struct Grid {
        int levels = 0;
        int columns = 1;
        engine::Vector2 buttonSize;
        engine::Vector2 spacing;  // centre to centre, pixels
        float visibleHeight = 0;  // of a scrolled grid; 0 when it fits
    };
    struct Garage {
        std::string selectedThumbnail;
        std::string otherThumbnail;
        engine::Vector2 thumbnailSize;
        float thumbnailSpacing = 0;
        float visibleWidth = 0;
    };
    struct StoreVehicle {
        std::string key;  // empty for the vehicle that is always owned
        int price = 0;
    };

    std::vector<std::string> levelFrames;
    Grid parkingGrid;
    Grid drivingGrid;
    Garage garage;
    std::vector<StoreVehicle> simpleStore;

    static MenuAssets Load(const std::filesystem::path& file);
    // assets/menu.json in the game data (engine::DataRoot).
    static std::filesystem::path DefaultFile();
};

}  // namespace menu
