#pragma once

#include <string>

#include "engine/sdk/ProgressionAnalytics.h"

namespace services {

// The gameplay scenes' progression events, each named by its mode's prefix
// and the level's number from 1 ("level_fail_parking_7").
class LevelProgression {
public:
    static void Send(engine::ProgressionStatus status, const std::string& prefix, int number);
};

}  // namespace services
