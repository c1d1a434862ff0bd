#pragma once

#include "engine/core/Component.h"

namespace services {

// Starts the progression-analytics SDK when it becomes active. On iOS the
// player is asked for tracking authorization first, and every answer starts
// the SDK; elsewhere it starts at once.
class AnalyticsSdkInit : public engine::Component {
public:
    void OnEnable() override;

    // The four answers of the authorization request.
    void TrackingAuthorizationNotDetermined();
    void TrackingAuthorizationRestricted();
    void TrackingAuthorizationDenied();
    void TrackingAuthorizationAuthorized();
};

}  // namespace services
