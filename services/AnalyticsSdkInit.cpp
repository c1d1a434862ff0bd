/*
 * Chooses by platform when the progression-analytics SDK is initialized: directly in OnEnable, or
 * on iOS from the callback that brings the tracking answer.
 */
#include "services/AnalyticsSdkInit.h"

#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/sdk/ProgressionAnalytics.h"

namespace services {
namespace {

engine::ProgressionAnalytics& Sdk() { return engine::ProgressionAnalytics::Get(); }

}  // namespace

void AnalyticsSdkInit::OnEnable() {
    // Platforms other than iOS skip the authorization request and finish here.
    if (engine::Application::Get().platform != engine::RuntimePlatform::IOS) {
        Sdk().Initialize();
        return;
    }
    // The answer comes through a callback, so it holds a Ref and does nothing if the component has
    // gone by then.
    Sdk().RequestTrackingAuthorization([self = engine::Ref<AnalyticsSdkInit>(this)](engine::TrackingStatus status) {
        if (!self) return;
        switch (status) {
            case engine::TrackingStatus::NotDetermined: return self->TrackingAuthorizationNotDetermined();
            case engine::TrackingStatus::Restricted: return self->TrackingAuthorizationRestricted();
            case engine::TrackingStatus::Denied: return self->TrackingAuthorizationDenied();
            case engine::TrackingStatus::Authorized: return self->TrackingAuthorizationAuthorized();
        }
    });
}

// The four handlers do the same today; the SDK gets no word here of which answer was given.
void AnalyticsSdkInit::TrackingAuthorizationNotDetermined() { Sdk().Initialize(); }
void AnalyticsSdkInit::TrackingAuthorizationRestricted() { Sdk().Initialize(); }
void AnalyticsSdkInit::TrackingAuthorizationDenied() { Sdk().Initialize(); }
void AnalyticsSdkInit::TrackingAuthorizationAuthorized() { Sdk().Initialize(); }

}  // namespace services
