#pragma once

// For the .cpp files that load JSON data; keep it out of other headers.

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace engine {

// A shipped data file at `relative` (e.g. "assets/buses.json") in the
// installed game's data folder (DataRoot).
std::filesystem::path FindDataFile(const std::filesystem::path& relative);

// Opens and parses `file`, whose root must be an object, and hands it to
// `read`. A missing, malformed or too deeply nested file, or `read` throwing,
// gives nullopt and a reason naming the file.
template <class T, class Read>
std::optional<T> ReadJsonFile(const std::filesystem::path& file, std::string& error, Read read) {
    // A FIFO or a device would block the start, waiting for data.
    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(file, ec)) in.open(file);
    if (!in.is_open()) {
        error = "cannot open " + file.string();
        return std::nullopt;
    }
    JsonText::Failure failure = JsonText::Failure::None;
    const auto document = JsonText::Parse(in, failure);
    if (failure == JsonText::Failure::TooDeep) {
        error = file.string() + " " + JsonText::Why(failure);
        return std::nullopt;
    }
    if (failure != JsonText::Failure::None || !document.is_object()) {
        error = file.string() + " is not a JSON object";
        return std::nullopt;
    }
    try {
        return read(document);
    } catch (const std::exception& failure) {
        error = file.string() + ": " + failure.what();
        return std::nullopt;
    }
}

}  // namespace engine
