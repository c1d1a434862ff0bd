/*
 * Loads the parking and driving tables and scans each once for the wanted level indexes. A table
 * that comes back empty leaves its fields at 0, and the error text of a load is dropped.
 */
#include "BenchLevels.h"

#include <algorithm>
#include <string>

#include "driving/DrivingLevelFile.h"
#include "parking/ParkingLevelTable.h"

BenchLevels BenchLevels::Find() {
    BenchLevels found;
    std::string error;
    const auto parking = parking::ParkingLevelTable::Load(parking::ParkingLevelTable::DefaultFile(), error);
    if (!parking.empty()) {
        const auto byHurdles = [](const auto& a, const auto& b) { return a.hurdles.size() < b.hurdles.size(); };
        // Hurdle counts 2, 0, 0, 5, 5 give indexes 1 and 4.
        const auto [fewest, most] = std::minmax_element(parking.begin(), parking.end(), byHurdles);
        found.simplestParking = static_cast<int>(fewest - parking.begin());
        found.heaviestParking = static_cast<int>(most - parking.begin());
    }
    const auto driving = driving::DrivingLevelFile::Load(driving::DrivingLevelFile::DefaultFile(), error);
    if (!driving.empty()) {
        const auto byPoints = [](const auto& a, const auto& b) { return a.points.size() < b.points.size(); };
        // Of levels tied for the most points, the first one wins.
        found.longestDriving = static_cast<int>(std::max_element(driving.begin(), driving.end(), byPoints) -
                                                driving.begin());
    }
    return found;
}
