/*
 * Connects a running level to the ad service and to its sound sources. The ad methods ask Ads()
 * afresh and do nothing when it returns null. Ads_call hands a placement to GameplayAds::Serve
 * with two callbacks that lead back to ShowBanner and ShowInterstitialNew. DisableAudios and
 * EnableAudios switch the music, the clip player and the engine sounds as a group.
 */
#include <initializer_list>

#include "engine/vehicle/Vehicle.h"
#include "menu/ChangerCar.h"
#include "parking/GamePlay_Manager.h"
#include "services/GameplayAds.h"
#include "services/GameplayAudio.h"
#include "services/Shortcuts.h"

namespace parking {
namespace {

using services::Ads;
using services::GameplayAds;
using services::GameplayAudio;

}  // namespace

// The panel that is up tells the rewarded ads of the two result panels apart.
void GamePlay_Manager::RegisterAdHooks() {
    auto* ads = Ads();
    if (!ads) return;
    // The hooks look at the panels when they are asked, not now; they hold this, so they must not
    // be called after the manager is gone.
    ads->RegisterScene(
        *this,
        GameplayAds::Hooks({{[this] { return GameplayAds::IsUp(FailPanel); }, [this] { SkipLevel(); }},
                            {[this] { return GameplayAds::IsUp(CompletePanel); }, [this] { OnRewardDouble(); }}},
                           menu::ChangerCar::LookRewardRows(decal, wrap), {&PausePanel, &CompletePanel, &FailPanel}));
}

void GamePlay_Manager::Ads_call(const std::string& placement) {
    auto* ads = Ads();
    if (!ads) return;
    GameplayAds::Serve(*ads, placement, {[this] { ShowBanner(); }, [this] { ShowInterstitialNew(); }});
}

void GamePlay_Manager::ShowBanner() {
    if (auto* ads = Ads()) ads->ShowBannerAd();
}

void GamePlay_Manager::HideBanner() {
    if (auto* ads = Ads()) ads->HideBannerAd();
}

void GamePlay_Manager::ShowInterstitialNew() {
    if (auto* ads = Ads()) ads->ShowInterstitialLoading();
}

void GamePlay_Manager::BtnClickSound() {
    // Any stored value but 0 silences the click.
    if (services::Prefs().GetInt("sound") != 0) return;
    if (BtnClickSource && BtnClip) BtnClickSource->PlayOneShot(BtnClip);
}

void GamePlay_Manager::HidePanels() {
    // Closes the result and loading panels as well, so callers show their own panel afterwards.
    // Unset panels are skipped.
    for (const auto* panel : {&GamePlayPanel, &PausePanel, &FailPanel, &CompletePanel, &loadingPanel})
        if (*panel) (*panel)->SetActive(false);
}

void GamePlay_Manager::DisableAudios() {
    SetEngineSoundsEnabled(false);
    // Stopped here because SetEngineSoundsEnabled returns early for a vehicle whose audio type is
    // Off.
    if (auto* bus = engine::Vehicle::ActivePlayer(); bus && bus->reversingSound) bus->reversingSound->Stop();
    GameplayAudio::Enable(musicSource, false);
    GameplayAudio::Enable(AudioClipPlayer, false);
}

// The reverse beep is not restarted: the vehicle starts it again when it reverses.
void GamePlay_Manager::EnableAudios() {
    SetEngineSoundsEnabled(true);
    GameplayAudio::Enable(musicSource, true);
    GameplayAudio::Enable(AudioClipPlayer, true);
}

void GamePlay_Manager::SetEngineSoundsEnabled(bool enabled) {
    using engine::Vehicle;
    const auto* bus = Vehicle::ActivePlayer();
    if (!bus || bus->audioType == Vehicle::AudioType::Off) return;
    GameplayAudio::EnableEngine(*bus,
                                {&Vehicle::engineSoundHighOff, &Vehicle::engineSoundMedOff, &Vehicle::engineSoundLowOff,
                                 &Vehicle::engineSoundHighOn, &Vehicle::engineSoundMedOn, &Vehicle::engineSoundLowOn,
                                 &Vehicle::engineSoundIdle},
                                enabled);
}

}  // namespace parking
