/*
 * Connects the driving scene to the ad service and switches its panels and sounds. Awake registers
 * the hooks that tell the service which panels are up and what a reward does, and later Ads_call
 * turns placement names into banner, rectangle and interstitial calls. Without an ads manager
 * these calls do nothing. The sound helpers work on the active bus and return early when there is
 * none.
 */
#include <cmath>
#include <initializer_list>
#include <utility>

#include "driving/Gameplay.h"
#include "engine/vehicle/Vehicle.h"
#include "menu/ChangerCar.h"
#include "services/AdsManager.h"
#include "services/SceneAdHooks.h"

namespace driving {
namespace {

services::AdsManager* Ads() { return services::AdsManager::Instance.get(); }

void Enable(const engine::Ref<engine::AudioSource>& source, bool enabled) {
    if (source) source->SetEnabled(enabled);
}

bool IsUp(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); }

}  // namespace

// A reward granted while the complete panel is up doubles the shown reward.
void Gameplay::RegisterAdHooks() {
    auto* ads = Ads();
    if (!ads) return;
    services::SceneAdHooks hooks;
    // The conditions run when the service asks, not now, so they see the panels as they are at
    // that moment. The callbacks hold a plain this pointer and must not run once the controller is
    // gone.
    hooks.rewardRows = {
        {[this] { return IsUp(completePanel); }, [this] { OnRewardDouble(); }},
    };
    for (auto& row : menu::ChangerCar::LookRewardRows(decal, wrap)) hooks.rewardRows.push_back(std::move(row));
    hooks.mrecPanelUp = [this] { return IsUp(pausePanel) || IsUp(completePanel) || IsUp(failPanel); };
    ads->RegisterScene(*this, std::move(hooks));
}

void Gameplay::hidePanels() {
    // The list holds addresses because an initializer list of Refs would copy each one. Callers
    // hide first and show their own panel afterwards; the other way round it would vanish again.
    for (const auto* panel : {&GameplayPanel, &signMessage, &pausePanel, &failPanel, &completePanel, &loadingPanel})
        if (*panel) (*panel)->SetActive(false);
}

// "0" format: whole km/h, rounded.
void Gameplay::speed() {
    auto* bus = engine::Vehicle::ActivePlayer();
    if (!bus) return;
    // KMH_VAL keeps the unrounded speed. The label shows 42.5 as 43, since lround takes halves
    // away from zero.
    KMH_VAL = bus->speed();
    if (KMH) KMH->text = std::to_string(static_cast<long>(std::lround(KMH_VAL)));
}

void Gameplay::Ads_call(const std::string& placement) {
    auto* ads = Ads();
    if (!ads) return;
    // Names are compared exactly, and one that matches no branch does nothing.
    if (placement == "gameplay") {
        ShowBanner();
        ads->hideRectBanner();
    } else if (placement == "pausepanel") {
        ads->showRectBanner();
        ShowInterstitialNew();
    } else if (placement == "completepanel" || placement == "failpanel") {
        ads->showRectBanner();
    } else if (placement == "home" || placement == "next" || placement == "retry") {
        ads->hideRectBanner();
        ShowInterstitialNew();
    }
}

void Gameplay::ShowBanner() {
    if (auto* ads = Ads()) ads->ShowBannerAd();
}

void Gameplay::ShowInterstitialNew() {
    if (auto* ads = Ads()) ads->ShowInterstitialLoading();
}

void Gameplay::DisableAudios() {
    auto* bus = engine::Vehicle::ActivePlayer();
    if (!bus) return;
    // Stopped, not disabled, so that the vehicle can start it again by itself. The engine sources
    // are disabled and need EnableAudios to come back.
    if (bus->reversingSound) bus->reversingSound->Stop();
    SetEngineSoundsEnabled(false);
    Enable(musicSource, false);
}

// The reverse beep is not restarted: the vehicle starts it again when it reverses.
void Gameplay::EnableAudios() {
    if (!engine::Vehicle::ActivePlayer()) return;
    SetEngineSoundsEnabled(true);
    Enable(musicSource, true);
}

// The five engine clips: high-off, low-off, high, low and idle.
void Gameplay::SetEngineSoundsEnabled(bool enabled) {
    auto* bus = engine::Vehicle::ActivePlayer();
    if (!bus) return;
    for (const auto* sound : {&bus->engineSoundHighOff, &bus->engineSoundLowOff, &bus->engineSoundHighOn,
                              &bus->engineSoundLowOn, &bus->engineSoundIdle})
        Enable(*sound, enabled);
}

}  // namespace driving
