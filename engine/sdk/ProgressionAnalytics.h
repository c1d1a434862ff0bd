#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/JsonLinesFile.h"

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };
enum class TrackingStatus { NotDetermined, Restricted, Denied, Authorized };

// "start", "complete", "fail".
const char* ProgressionStatusName(ProgressionStatus status);
std::optional<ProgressionStatus> ProgressionStatusFromName(std::string_view name);

struct ProgressionEvent {
    ProgressionStatus status;
    std::string name;
    bool operator==(const ProgressionEvent&) const = default;
};

// A progression event and its place among all analytics events sent (NextAnalyticsOrder).
struct OrderedProgressionEvent {
    std::uint64_t order;
    ProgressionEvent event;
};

// A local stand-in for the progression-analytics SDK. Events are kept in
// memory and appended to <folder>/progression.jsonl, whether or not
// Initialize() ran: the game's event helpers may fire before its start-up.
class ProgressionAnalytics {
public:
    // folder: where progression.jsonl goes; empty keeps events in memory only.
    explicit ProgressionAnalytics(const std::filesystem::path& folder);
    static ProgressionAnalytics& Get();

    void Initialize() { initialized_ = true; }
    bool initialized() const { return initialized_; }

    void NewProgressionEvent(ProgressionStatus status, const std::string& name);
    // Throws std::runtime_error when FailNextWith armed it; the event is then not recorded.
    void NewDesignEvent(const std::string& name);
    // The next NewDesignEvent throws std::runtime_error(message) instead of recording.
    void FailNextWith(std::string message) { failNext_ = std::move(message); }

    // The player's answer arrives on the calling (main) thread before this returns.
    void RequestTrackingAuthorization(const std::function<void(TrackingStatus)>& done);
    // The answer the next request gets; default Authorized.
    void SetTrackingStatus(TrackingStatus status) { trackingStatus_ = status; }
    int trackingRequests() const { return trackingRequests_; }

    std::vector<ProgressionEvent> progressionEvents() const;
    const std::vector<OrderedProgressionEvent>& orderedProgressionEvents() const { return progressionEvents_; }
    const std::vector<std::string>& designEvents() const { return designEvents_; }
    void Clear();

private:
    JsonLinesFile file_;
    bool initialized_ = false;
    TrackingStatus trackingStatus_ = TrackingStatus::Authorized;
    int trackingRequests_ = 0;
    std::vector<OrderedProgressionEvent> progressionEvents_;
    std::vector<std::string> designEvents_;
    std::optional<std::string> failNext_;
};

}  // namespace engine
