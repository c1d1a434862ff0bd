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
// A run with no data folder (a test's in-memory game) keeps the file's text
// in memory instead, until Forget.
class DataManager {
public:
    static constexpr const char* file = "MyData.txt";
    static constexpr const char* directory = "/SaveData/";

    // The file in the running application's data folder; empty when it has none.
    static std::filesystem::path Path();

    // False when the file could not be written (a full disk): the record is
    // then kept as unsaved until a save goes through.
    static bool Save_file(const CarData& data);
    // Tries the unsaved record again, if there is one.
    static void RetryUnsaved();
    static bool unsaved() { return unsaved_.has_value(); }
    // The saved record. A missing file is first written with `initial`; one
    // that cannot be read at all (unreadable, not JSON, nested too deep) is
    // kept aside as "MyData.txt.corrupt-<time>" and replaced by `initial`.
    // Entries it holds that the record cannot use (a member missing or of the
    // wrong type, entries beyond the last bus of `initial`) are taken from
    // `initial` while the others are kept; the file is then kept aside too and
    // rewritten, with one log line naming what was dropped. A record with
    // fewer buses than `initial` (buses were added) gains `initial`'s entries.
    static CarData load(const CarData& initial);

    // Drops the in-memory file of a run with no data folder, and any unsaved record.
    static void Forget() {
        memory_.reset();
        unsaved_.reset();
    }

    // The record the text holds, or nothing when it is not one, whole.
    static std::optional<CarData> Parse(const std::string& text);
    static std::string Serialize(const CarData& data);

private:
    static std::optional<std::string> ReadSaved();
    static CarData Replace(const CarData& initial, const std::string& why);
    static void KeepAside(const std::filesystem::path& damaged, const std::string& why, const std::string& then);

    static inline std::optional<std::string> memory_;
    static inline std::optional<CarData> unsaved_;
};

}  // namespace menu
