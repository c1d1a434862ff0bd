#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdk/JsonLinesFile.h"

namespace engine {

enum class DependencyStatus { Available, UnavailableOther };

// "Available", "UnavailableOther".
const char* DependencyStatusName(DependencyStatus status);

// A named event and its place among all analytics events sent (NextAnalyticsOrder).
struct OrderedEvent {
    std::uint64_t order;
    std::string name;
};

// A local stand-in for the event-analytics SDK. The dependency check runs on
// a worker thread and reports from it, as the real SDK does, so the game must
// hand its result back to the main thread itself. Events are kept in memory
// and appended to <folder>/events.jsonl as {"event":NAME,"t":REALTIME_SECONDS}.
class EventAnalytics {
public:
    static constexpr const char* kDefaultAppName = "[DEFAULT]";

    // folder: where events.jsonl goes; empty keeps events in memory only.
    explicit EventAnalytics(const std::filesystem::path& folder);
    // Waits for a running dependency check.
    ~EventAnalytics();
    EventAnalytics(const EventAnalytics&) = delete;
    EventAnalytics& operator=(const EventAnalytics&) = delete;
    static EventAnalytics& Get();

    // done runs on the worker thread. A second call waits for the first check.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    // The status the next check reports; default Available.
    void SetDependencyStatus(DependencyStatus status) { nextStatus_ = status; }
    // "[DEFAULT]" once a check has reported Available, empty before.
    std::string defaultApp() const { return available_ ? kDefaultAppName : ""; }
    // Returns once the running check (if any) has reported.
    void WaitForCheck();

    // Throws std::runtime_error when FailNextWith armed it; the event is then not recorded.
    void LogEvent(const std::string& name);
    std::vector<std::string> events() const;
    const std::vector<OrderedEvent>& orderedEvents() const { return events_; }
    void ClearEvents() { events_.clear(); }
    // The next LogEvent throws std::runtime_error(message) instead of recording.
    void FailNextWith(std::string message) { failNext_ = std::move(message); }

private:
    JsonLinesFile file_;
    std::thread worker_;
    DependencyStatus nextStatus_ = DependencyStatus::Available;
    std::atomic<bool> available_ = false;
    std::vector<OrderedEvent> events_;
    std::optional<std::string> failNext_;
};

}  // namespace engine
