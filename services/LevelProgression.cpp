/*
 * Joins prefix and number with nothing between them, so the prefix brings its own separator.
 */
#include "services/LevelProgression.h"

namespace services {

void LevelProgression::Send(engine::ProgressionStatus status, const std::string& prefix, int number) {
    engine::ProgressionAnalytics::Get().NewProgressionEvent(status, prefix + std::to_string(number));
}

}  // namespace services
