/*
 * Reports a configurable dependency status, from a worker thread where the build has them, and
 * records named events in memory and in a JSON-lines file. At most one check runs at a time, and
 * the destructor waits for it. available_ is atomic because the worker writes it.
 */
#include "engine/sdk/EventAnalytics.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/WorkerThreads.h"
#include "engine/sdk/AnalyticsOrder.h"

namespace engine {
namespace {

constexpr const char* kEventsFile = "events.jsonl";

std::filesystem::path EventsFile(const std::filesystem::path& folder) {
    // An empty folder must stay an empty path; appending the name would give a relative file in
    // the working directory.
    return folder.empty() ? folder : folder / kEventsFile;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

EventAnalytics::EventAnalytics(const std::filesystem::path& folder) : file_(EventsFile(folder), "EventAnalytics") {}

// Destroying a joinable std::thread terminates the program, and the check still uses this object.
EventAnalytics::~EventAnalytics() { WaitForCheck(); }

void EventAnalytics::WaitForCheck() {
    if (worker_.joinable()) worker_.join();
}

EventAnalytics& EventAnalytics::Get() { return Engine::Current().eventAnalytics(); }

void EventAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // Assigning to a joinable std::thread would terminate too.
    WaitForCheck();
    // The status is captured by value, so changing it later affects just the next check.
    auto check = [this, status = nextStatus_, done = std::move(done)] {
        if (status == DependencyStatus::Available) available_ = true;
        if (done) done(status);
    };
    // Without worker threads, done runs on the calling thread before this returns.
    if (!kWorkerThreads) return check();
    worker_ = std::thread(std::move(check));
}

std::vector<std::string> EventAnalytics::events() const {
    std::vector<std::string> names;
    names.reserve(events_.size());
    for (const auto& event : events_) names.push_back(event.name);
    return names;
}

void EventAnalytics::LogEvent(const std::string& name) {
    if (failNext_) {
        const std::string message = std::move(*failNext_);
        // Disarmed before the throw, so one event fails and the next is recorded.
        failNext_.reset();
        throw std::runtime_error(message);
    }
    events_.push_back({NextAnalyticsOrder(), name});
    file_.Append(
        fmt::format(R"({{"event":{},"t":{}}})", JsonLinesFile::Quote(name), Time::Get().realtimeSinceStartup()));
}

}  // namespace engine
