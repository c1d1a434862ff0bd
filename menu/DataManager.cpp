/*
 * Stores the looks as JSON text, in a file or, when Path is empty, in `memory_`. Loading goes from
 * ReadSaved through the parser to Salvage, which fits each list to the buses of `initial`. Text
 * that is no JSON object goes to Replace instead, which starts again from `initial`. Both repairs
 * end in Save_file, which holds a record it could not write in `unsaved_` for RetryUnsaved.
 */
#include "menu/DataManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace menu {
namespace {

constexpr char kTag[] = "DataManager";

using Json = nlohmann::ordered_json;

// Anything but bool is checked as a string, so a list of another type needs its own branch here.
template <class T>
bool Fits(const Json& entry) {
    if constexpr (std::is_same_v<T, bool>)
        return entry.is_boolean();
    else
        return entry.is_string();
}

// Appends as it goes, so `into` may be half filled when this returns false; Parse then discards
// it.
template <class T>
bool ReadArray(const Json& document, const char* member, std::vector<T>& into) {
    const auto found = document.find(member);
    if (found == document.end() || !found->is_array()) return false;
    for (const Json& entry : *found) {
        if (!Fits<T>(entry)) return false;
        into.push_back(entry.get<T>());
    }
    return true;
}

// The member's entries for the buses of `initial`, each one the file cannot
// use (missing, of the wrong type, beyond the last bus) taken from `initial`
// and named in `dropped`.
template <class T>
std::vector<T> Salvage(const Json& document, const char* member, const std::vector<T>& initial,
                       std::vector<std::string>& dropped) {
    // Starting from a copy fixes the result at one entry per bus of `initial`, whatever the file
    // holds. With 5 buses and 3 saved entries, the second of the wrong type, entries 0 and 2 come
    // from the file and 1, 3 and 4 from `initial`.
    std::vector<T> kept = initial;
    const auto found = document.find(member);
    if (found == document.end() || !found->is_array()) {
        dropped.push_back(fmt::format("{} is not a list", member));
        return kept;
    }
    const std::size_t saved = found->size();
    if (saved > initial.size())
        dropped.push_back(fmt::format("{} holds {} entries for {} buses", member, saved, initial.size()));
    std::size_t unfit = 0;
    for (std::size_t i = 0; i < std::min(saved, initial.size()); ++i) {
        const Json& entry = (*found)[i];
        if (Fits<T>(entry))
            kept[i] = entry.get<T>();
        else
            ++unfit;
    }
    if (unfit > 0) dropped.push_back(fmt::format("{} holds {} entries of the wrong type", member, unfit));
    return kept;
}

}  // namespace

std::filesystem::path DataManager::Path() {
    const std::filesystem::path& data = engine::Application::Get().persistentDataPath();
    if (data.empty()) return {};
    // Joined as text because `directory` starts with a slash: the path operator would take it as
    // an absolute path and drop the data folder.
    const std::filesystem::path folder = data.string() + directory;
    return folder / file;
}

bool DataManager::Save_file(const CarData& data) {
    if (Path().empty()) {
        memory_ = Serialize(data);
        return true;
    }
    std::string error;
    if (engine::WriteFileAtomically(Path(), Serialize(data), &error)) {
        if (unsaved_) engine::Log::Tagged(kTag, "the looks are saved again");
        // `data` may be the record inside `unsaved_` when RetryUnsaved calls, so it must not be
        // read after this reset.
        unsaved_.reset();
        return true;
    }
    // Logged once for a run of failures: a full disk fails every retry.
    if (!unsaved_) engine::Log::Tagged(kTag, "could not save the looks: " + error + "; the save is retried");
    // Just the latest failed record is held; a later save, failed or not, supersedes it.
    unsaved_ = data;
    return false;
}

void DataManager::RetryUnsaved() {
    if (unsaved_) Save_file(*unsaved_);
}

CarData DataManager::load(const CarData& initial) {
    const std::filesystem::path path = Path();
    std::error_code ec;
    // With no data folder, a save made earlier in this run stands in for the file.
    const bool exists = path.empty() ? memory_.has_value() : std::filesystem::exists(path, ec);
    if (!exists) {
        Save_file(initial);
        return initial;
    }
    const auto text = ReadSaved();
    if (!text) return Replace(initial, "could not be read");
    engine::JsonText::Failure failure = engine::JsonText::Failure::None;
    const Json document = engine::JsonText::Parse<Json>(*text, failure);
    if (failure != engine::JsonText::Failure::None) return Replace(initial, engine::JsonText::Why(failure));
    if (!document.is_object()) return Replace(initial, "is not a JSON object");
    std::vector<std::string> dropped;
    // The values are positional, so their order has to match CarData's members. Braces also
    // evaluate left to right, which keeps the reasons in that order in the log line.
    CarData kept{Salvage(document, "car_decal", initial.car_decal, dropped),
                 Salvage(document, "car_wrap", initial.car_wrap, dropped),
                 Salvage(document, "car_state", initial.car_state, dropped)};
    // A list that is merely shorter than `initial` adds no reason, so added buses gain their
    // entries without the file being set aside or rewritten here.
    if (dropped.empty()) return kept;
    // The file is rewritten from what it held that fits, so a damaged or
    // oversized one is neither read again nor rewritten whole at every save.
    if (!Path().empty()) KeepAside(Path(), fmt::format("{}", fmt::join(dropped, "; ")), "the rest of the looks kept");
    Save_file(kept);
    return kept;
}

// All or nothing, unlike load: one entry of the wrong type rejects the whole text. List lengths
// are not compared, so a caller that indexes by bus has to check them.
std::optional<CarData> DataManager::Parse(const std::string& text) {
    engine::JsonText::Failure failure = engine::JsonText::Failure::None;
    const Json document = engine::JsonText::Parse<Json>(text, failure);
    if (failure != engine::JsonText::Failure::None || !document.is_object()) return std::nullopt;
    CarData data;
    if (!ReadArray(document, "car_decal", data.car_decal) || !ReadArray(document, "car_wrap", data.car_wrap) ||
        !ReadArray(document, "car_state", data.car_state)) {
        return std::nullopt;
    }
    return data;
}

// The ordered JSON type keeps members in the order they are assigned here, and a plain dump puts
// them on one line.
std::string DataManager::Serialize(const CarData& data) {
    Json document;
    document["car_decal"] = data.car_decal;
    document["car_wrap"] = data.car_wrap;
    document["car_state"] = data.car_state;
    return document.dump();
}

std::optional<std::string> DataManager::ReadSaved() {
    const std::filesystem::path path = Path();
    // Empty when the file cannot be read, which load answers with Replace.
    return path.empty() ? memory_ : engine::ReadWholeFile(path);
}

CarData DataManager::Replace(const CarData& initial, const std::string& why) {
    // The old file has to be moved before the save, or the new record would be the one set aside.
    if (!Path().empty()) KeepAside(Path(), why, "the looks start afresh");
    Save_file(initial);
    return initial;
}

void DataManager::KeepAside(const std::filesystem::path& damaged, const std::string& why, const std::string& then) {
    // Qualified because this method's own name hides the engine function. A failed move is
    // reported in the log line and not to the caller.
    const auto aside = engine::KeepAside(damaged);
    const std::string where = aside ? "kept aside as " + aside->filename().string() : "could not be moved aside";
    engine::Log::Tagged(kTag, fmt::format("{} {} ({}); {}", damaged.filename().string(), why, where, then));
}

}  // namespace menu
