/*
 * Turns the record into JSON text and back, with the text held in a file or, when Path is empty,
 * in memory_. Loading fetches the text through ReadSaved, checks it with Parse and then lengthens
 * short arrays; if no valid record comes out, Replace starts again from `initial`. Saving and
 * loading both choose the store by Path, so they stay in step.
 */
#include "menu/DataManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace menu {
namespace {

constexpr char kTag[] = "DataManager";

using Json = nlohmann::ordered_json;

template <class T>
bool ReadArray(const Json& document, const char* member, std::vector<T>& into) {
    const auto found = document.find(member);
    if (found == document.end() || !found->is_array()) return false;
    for (const Json& entry : *found) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!entry.is_boolean()) return false;
        } else {
            if (!entry.is_string()) return false;
        }
        // Entries read before a wrong one stay in `into`; Parse drops its whole record on failure,
        // so they go no further.
        into.push_back(entry.get<T>());
    }
    return true;
}

// Entries the saved arrays lack (buses added since) come from `initial`.
template <class T>
void Extend(std::vector<T>& saved, const std::vector<T>& initial) {
    for (std::size_t i = saved.size(); i < initial.size(); ++i) saved.push_back(initial[i]);
}

}  // namespace

std::filesystem::path DataManager::Path() {
    const std::filesystem::path& data = engine::Application::Get().persistentDataPath();
    if (data.empty()) return {};
    // Joined as text because `directory` starts with a slash: the path operator would take it as
    // rooted and drop the data folder.
    const std::filesystem::path folder = data.string() + directory;
    return folder / file;
}

bool DataManager::Save_file(const CarData& data) {
    if (Path().empty()) {
        memory_ = Serialize(data);
        return true;
    }
    std::string error;
    if (engine::WriteFileAtomically(Path(), Serialize(data), &error)) return true;
    engine::Log::Tagged(kTag, "could not save the looks: " + error);
    return false;
}

CarData DataManager::load(const CarData& initial) {
    const std::filesystem::path path = Path();
    std::error_code ec;
    const bool exists = path.empty() ? memory_.has_value() : std::filesystem::exists(path, ec);
    if (!exists) {
        Save_file(initial);
        return initial;
    }
    const auto text = ReadSaved();
    std::optional<CarData> saved = text ? Parse(*text) : std::nullopt;
    if (!saved) return Replace(initial);
    // Each array is filled up on its own: with 3 saved and 5 initial entries, entries 3 and 4 come
    // from `initial`. The longer record reaches the store only at the next save.
    Extend(saved->car_decal, initial.car_decal);
    Extend(saved->car_wrap, initial.car_wrap);
    Extend(saved->car_state, initial.car_state);
    return *saved;
}

std::optional<CarData> DataManager::Parse(const std::string& text) {
    // With exceptions turned off, bad JSON yields a discarded value instead of throwing.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    CarData data;
    if (!ReadArray(document, "car_decal", data.car_decal) || !ReadArray(document, "car_wrap", data.car_wrap) ||
        !ReadArray(document, "car_state", data.car_state)) {
        return std::nullopt;
    }
    return data;
}

std::string DataManager::Serialize(const CarData& data) {
    Json document;
    document["car_decal"] = data.car_decal;
    document["car_wrap"] = data.car_wrap;
    document["car_state"] = data.car_state;
    return document.dump();
}

std::optional<std::string> DataManager::ReadSaved() {
    const std::filesystem::path path = Path();
    return path.empty() ? memory_ : engine::ReadWholeFile(path);
}

CarData DataManager::Replace(const CarData& initial) {
    // Must come before the save, which would overwrite the damaged file.
    if (!Path().empty()) KeepAside(Path());
    Save_file(initial);
    return initial;
}

void DataManager::KeepAside(const std::filesystem::path& damaged) {
    const auto aside = engine::KeepAside(damaged);
    const std::string where = aside ? "kept aside as " + aside->filename().string() : "could not be moved aside";
    engine::Log::Tagged(kTag, damaged.filename().string() + " could not be read (" + where + "); the looks start afresh");
}

}  // namespace menu
