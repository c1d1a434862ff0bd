#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace services {

// The event-analytics SDK's dependency check at start-up. The SDK answers
// on a worker thread; the answer only lands in a mailbox there, and the
// main thread collects it: "available" keeps the SDK's default app handle,
// any other answer writes one error line naming it. Nothing waits for the
// check: events logged before it ends go to the SDK as they come.
class EventAnalyticsCheck {
public:
    // Asks the SDK to check and fix its dependencies.
    void Start();
    // On the main thread, each frame: once the answer is in, applies it to
    // `app` (or the log) and forgets it.
    void Collect(std::string& app);

private:
    static constexpr int kNoAnswer = -1;
    // Shared with the worker's completion, which may outlive its owner.
    std::shared_ptr<std::atomic<int>> answer_ = std::make_shared<std::atomic<int>>(kNoAnswer);
};

}  // namespace services
