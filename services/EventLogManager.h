#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/EventAnalyticsCheck.h"

namespace services {

// A second way into the event-analytics SDK, kept across scene loads: it runs
// its own dependency check at its first frame and logs named events to that
// SDK alone. The first one created registers itself; a later one removes
// itself.
class EventLogManager : public engine::Component {
public:
    static engine::Ref<EventLogManager> Instance;

    bool ShowDebugLogs = false;
    // The SDK's default app handle, once the check has answered "available".
    std::string app;

    void Awake() override;
    void Start() override;
    void Update() override;

    void InitializeEventAnalytics();
    // Never throws: an SDK exception is written to the debug log when asked for.
    void LogEvent(const std::string& name);

private:
    void DebugLog(const std::string& line) const;

    EventAnalyticsCheck check_;
};

}  // namespace services
