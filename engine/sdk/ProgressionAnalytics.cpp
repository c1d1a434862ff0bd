/*
 * Records progression and design events in memory and appends both to one JSON-lines file.
 * Progression events also take a number from the counter shared with the other analytics class, so
 * the two streams can be merged in order. The tracking request is answered synchronously with a
 * preset status.
 */
#include "engine/sdk/ProgressionAnalytics.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/sdk/AnalyticsOrder.h"

namespace engine {
namespace {

constexpr const char* kProgressionFile = "progression.jsonl";
constexpr const char* kTag = "ProgressionAnalytics";
// Indexed by the ProgressionStatus value, so the order must match the enum.
constexpr std::array<const char*, 3> kStatusNames{"start", "complete", "fail"};

std::filesystem::path ProgressionFile(const std::filesystem::path& folder) {
    // Stays empty for an empty folder, which keeps the events in memory only.
    return folder.empty() ? folder : folder / kProgressionFile;
}

}  // namespace

const char* ProgressionStatusName(ProgressionStatus status) { return kStatusNames[static_cast<std::size_t>(status)]; }

// Matches the whole name, case included; anything else, such as "Start", gives nullopt.
std::optional<ProgressionStatus> ProgressionStatusFromName(std::string_view name) {
    for (std::size_t i = 0; i < kStatusNames.size(); ++i)
        if (name == kStatusNames[i]) return static_cast<ProgressionStatus>(i);
    return std::nullopt;
}

ProgressionAnalytics::ProgressionAnalytics(const std::filesystem::path& folder)
    : file_(ProgressionFile(folder), kTag) {}

ProgressionAnalytics& ProgressionAnalytics::Get() { return Engine::Current().progressionAnalytics(); }

void ProgressionAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& name) {
    progressionEvents_.push_back({NextAnalyticsOrder(), {status, name}});
    // The status is one of three plain words and goes in unescaped; the name is free text, so
    // Quote escapes it and adds its quotes.
    file_.Append(fmt::format(R"({{"progression":"{}","name":{},"t":{}}})", ProgressionStatusName(status),
                             JsonLinesFile::Quote(name), Time::Get().realtimeSinceStartup()));
}

// Builds a new list without the order numbers on each call.
std::vector<ProgressionEvent> ProgressionAnalytics::progressionEvents() const {
    std::vector<ProgressionEvent> events;
    events.reserve(progressionEvents_.size());
    for (const auto& ordered : progressionEvents_) events.push_back(ordered.event);
    return events;
}

void ProgressionAnalytics::NewDesignEvent(const std::string& name) {
    if (failNext_) {
        const std::string message = std::move(*failNext_);
        // Disarmed before the throw, so just one design event is lost.
        failNext_.reset();
        throw std::runtime_error(message);
    }
    designEvents_.push_back(name);
    file_.Append(
        fmt::format(R"({{"design":{},"t":{}}})", JsonLinesFile::Quote(name), Time::Get().realtimeSinceStartup()));
}

void ProgressionAnalytics::RequestTrackingAuthorization(const std::function<void(TrackingStatus)>& done) {
    // Counted even when done is empty.
    ++trackingRequests_;
    if (done) done(trackingStatus_);
}

// Empties the in-memory lists alone: the file, an armed failure and the tracking request count
// stay.
void ProgressionAnalytics::Clear() {
    progressionEvents_.clear();
    designEvents_.clear();
}

}  // namespace engine
