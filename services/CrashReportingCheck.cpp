/*
 * Counts frames down and throws a test exception whenever the count is at zero.
 */
#include "services/CrashReportingCheck.h"

#include <stdexcept>

namespace services {

void CrashReportingCheck::Start() { updatesBeforeException = 0; }

void CrashReportingCheck::Update() {
    if (updatesBeforeException > 0) {
        --updatesBeforeException;
        return;
    }
    // Must come before the throw, which leaves the method at once.
    updatesBeforeException = kFramesBetweenExceptions;
    throw std::runtime_error(kMessage);
}

}  // namespace services
