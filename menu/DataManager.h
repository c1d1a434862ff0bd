#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "menu/CarData.h"

namespace menu {

// Reads and writes the customization record as "SaveData/MyData.txt" in the
// data folder: one compact JSON object, members in the record's order.
// Every save rewrites the whole file crash-safely (temporary file, sync,
// rename), so a crash leaves the old record or the new one, never a torn one.
class DataManager {
public:
    static constexpr const char* file = "MyData.txt";
    static constexpr const char* directory = "/SaveData/";

    // The file in the running application's data folder.
    static std::filesystem::path Path();

    static bool Save_file(const CarData& data);
    // The saved record. A missing file is first written with `initial`; a
    // damaged one (unreadable, not JSON, wrong member types) is kept aside as
    // "MyData.txt.corrupt-<time>" and replaced by `initial`. A record with
    // fewer buses than `initial` (buses were added) gains `initial`'s entries.
    static CarData load(const CarData& initial);

    // The record the text holds, or nothing when it is not one.
    static std::optional<CarData> Parse(const std::string& text);
    static std::string Serialize(const CarData& data);

private:
    static CarData Replace(const CarData& initial);
    static void KeepAside(const std::filesystem::path& damaged);
};

}  // namespace menu
