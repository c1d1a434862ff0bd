/*
 * Works out, from the samples at which a route reaches its pads, which blockers stand and which
 * platforms have been set moving at a given sample.
 */
#include "parking/ProofTimeline.h"

#include "parking/ProofTolerance.h"

namespace parking {

bool ProofTimeline::BlockerStands(const LevelBlocker& blocker, std::size_t sample) const {
    bool stands = blocker.active;
    for (std::size_t t = 0; t < level.triggers.size(); ++t) {
        const LevelTrigger& trigger = level.triggers[t];
        // The comparison is strict: a pad reached at sample 8 counts from sample 9, and one never
        // reached holds the sample count, so it never applies.
        if (!Before(t, sample)) continue;
        if (IsAction(trigger.trigger) && trigger.blocker == blocker.name) stands = false;
        if (trigger.trigger == kControlsPad && trigger.blocker1 == blocker.name) stands = true;
    }
    return stands;
}

bool ProofTimeline::Moved(const LevelPlatform& platform, std::size_t sample) const {
    for (std::size_t t = 0; t < level.triggers.size(); ++t) {
        const LevelTrigger& trigger = level.triggers[t];
        if (IsAction(trigger.trigger) && trigger.platform == platform.name && Before(t, sample)) return true;
    }
    return false;
}

}  // namespace parking
