/*
 * Ties the Gameplay object to the ad service, the speed text, the panels and the bus's sounds. The
 * ad methods ask Ads() afresh and do nothing when it gives null; the speed and sound methods treat
 * the active player vehicle the same way. An ad placement goes through GameplayAds::Serve, which
 * gets the banner and interstitial methods here as callbacks.
 */
#include <cmath>
#include <initializer_list>

#include "driving/Gameplay.h"
#include "engine/vehicle/Vehicle.h"
#include "menu/ChangerCar.h"
#include "services/GameplayAds.h"
#include "services/GameplayAudio.h"
#include "services/Shortcuts.h"

namespace driving {
namespace {

using services::Ads;
using services::GameplayAds;
using services::GameplayAudio;

}  // namespace

// A reward granted while the complete panel is up doubles the shown reward.
void Gameplay::RegisterAdHooks() {
    auto* ads = Ads();
    if (!ads) return;
    // The callbacks capture this and the panel list points at members, so both hold good only
    // while this Gameplay object lives.
    ads->RegisterScene(
        *this,
        GameplayAds::Hooks({{[this] { return GameplayAds::IsUp(completePanel); }, [this] { OnRewardDouble(); }}},
                           menu::ChangerCar::LookRewardRows(decal, wrap), {&pausePanel, &completePanel, &failPanel}));
}

void Gameplay::hidePanels() {
    for (const auto* panel : {&GameplayPanel, &signMessage, &pausePanel, &failPanel, &completePanel, &loadingPanel})
        if (*panel) (*panel)->SetActive(false);
}

// "0" format: whole km/h, rounded.
void Gameplay::speed() {
    auto* bus = engine::Vehicle::ActivePlayer();
    if (!bus) return;
    KMH_VAL = bus->speed();
    // Halves round away from zero, so 49.5 shows 50; going through long, -0.4 shows 0 rather than
    // -0.
    if (KMH) KMH->text = std::to_string(static_cast<long>(std::lround(KMH_VAL)));
}

void Gameplay::Ads_call(const std::string& placement) {
    auto* ads = Ads();
    if (!ads) return;
    GameplayAds::Serve(*ads, placement, {[this] { ShowBanner(); }, [this] { ShowInterstitialNew(); }});
}

void Gameplay::ShowBanner() {
    if (auto* ads = Ads()) ads->ShowBannerAd();
}

void Gameplay::ShowInterstitialNew() {
    if (auto* ads = Ads()) ads->ShowInterstitialLoading();
}

// Without an active player even the music is left as it is. The reverse beep is stopped outright,
// while the engine clips and music are switched off through the helpers that EnableAudios uses to
// switch them on.
void Gameplay::DisableAudios() {
    auto* bus = engine::Vehicle::ActivePlayer();
    if (!bus) return;
    if (bus->reversingSound) bus->reversingSound->Stop();
    SetEngineSoundsEnabled(false);
    GameplayAudio::Enable(musicSource, false);
}

// The reverse beep is not restarted: the vehicle starts it again when it reverses.
void Gameplay::EnableAudios() {
    if (!engine::Vehicle::ActivePlayer()) return;
    SetEngineSoundsEnabled(true);
    GameplayAudio::Enable(musicSource, true);
}

// The five engine clips: high-off, low-off, high, low and idle.
void Gameplay::SetEngineSoundsEnabled(bool enabled) {
    using engine::Vehicle;
    const auto* bus = Vehicle::ActivePlayer();
    if (!bus) return;
    GameplayAudio::EnableEngine(*bus,
                                {&Vehicle::engineSoundHighOff, &Vehicle::engineSoundLowOff, &Vehicle::engineSoundHighOn,
                                 &Vehicle::engineSoundLowOn, &Vehicle::engineSoundIdle},
                                enabled);
}

}  // namespace driving
