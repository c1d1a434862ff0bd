/*
 * Opens its file lazily on the first Append and keeps the stream open after that. The first
 * failure to open sets failed_, which turns later appends into no-ops.
 */
#include "engine/sdk/JsonLinesFile.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

JsonLinesFile::JsonLinesFile(std::filesystem::path file, std::string logTag)
    : path_(std::move(file)), logTag_(std::move(logTag)) {}

void JsonLinesFile::Append(std::string_view line) {
    if (!Open()) return;
    out_ << line << '\n';
    out_.flush();
}

std::string JsonLinesFile::Quote(std::string_view text) {
    constexpr int kCompact = -1;
    // By default dump throws on invalid UTF-8; the replace handler keeps an odd name from doing
    // so.
    return nlohmann::json(std::string(text)).dump(kCompact, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool JsonLinesFile::Open() {
    if (path_.empty() || failed_) return false;
    if (out_.is_open()) return true;
    std::error_code error;
    // The error is ignored because the open below decides whether the file is usable.
    std::filesystem::create_directories(path_.parent_path(), error);
    out_.open(path_, std::ios::app);
    if (out_.is_open()) return true;
    failed_ = true;
    Log::Tagged(logTag_, fmt::format("cannot write {}; keeping events in memory only", path_.string()));
    return false;
}

}  // namespace engine
