#pragma once

#include "engine/core/Component.h"

namespace services {

// Proves the crash reporting works: raises a test exception on its first
// frame and then on every 61st. Nothing in the game catches it, so it
// reaches whatever reports unhandled exceptions. Placed in no scene.
class CrashReportingCheck : public engine::Component {
public:
    static constexpr int kFramesBetweenExceptions = 60;
    static constexpr const char* kMessage = "test exception please ignore";

    int updatesBeforeException = 0;

    void Start() override;
    // Throws std::runtime_error(kMessage) when the count has run out.
    void Update() override;
};

}  // namespace services
