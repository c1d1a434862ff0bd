/*
 * Passes the dependency answer from the SDK's callback to the main thread through one shared
 * atomic int.
 */
#include "services/EventAnalyticsCheck.h"

#include "engine/core/Log.h"
#include "engine/sdk/EventAnalytics.h"

namespace services {

void EventAnalyticsCheck::Start() {
    // The callback copies the shared pointer, not this, so the mailbox lives until the answer is
    // stored.
    engine::EventAnalytics::Get().CheckAndFixDependenciesAsync(
        [answer = answer_](engine::DependencyStatus status) { answer->store(static_cast<int>(status)); });
}

void EventAnalyticsCheck::Collect(std::string& app) {
    // Reads and empties the mailbox in one step, so an answer is applied once.
    const int answer = answer_->exchange(kNoAnswer);
    if (answer == kNoAnswer) return;
    const auto status = static_cast<engine::DependencyStatus>(answer);
    if (status == engine::DependencyStatus::Available) {
        app = engine::EventAnalytics::Get().defaultApp();
        return;
    }
    engine::Log::Get().Write(std::string("Could not resolve all event-analytics dependencies: ") +
                             engine::DependencyStatusName(status));
}

}  // namespace services
