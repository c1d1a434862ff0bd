/*
 * Sets up, on start, a repeating call with an empty body.
 */
#include "driving/headLights.h"

namespace driving {

void headLights::Start() {
    InvokeRepeating(
        "Check", [] { Check(); }, kFirstCheckSeconds, kCheckSeconds);
}

void headLights::Check() {}

}  // namespace driving
