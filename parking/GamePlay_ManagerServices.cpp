/*
 * Connects the level to the ad service and switches its sounds. RegisterAdHooks gives the service
 * callbacks that look at the panels when they are run, so showing or hiding a panel elsewhere
 * changes which reward applies. Ads_call turns a placement name into banner and interstitial
 * requests. The audio helpers silence the bus and the music for a pause and bring them back
 * afterwards. Without an ad service, the ad methods do nothing and play goes on.
 */
#include <initializer_list>
#include <utility>

#include "engine/core/PrefsStore.h"
#include "engine/vehicle/Vehicle.h"
#include "menu/ChangerCar.h"
#include "parking/GamePlay_Manager.h"
#include "services/AdsManager.h"

namespace parking {
namespace {

services::AdsManager* Ads() { return services::AdsManager::Instance.get(); }

void Enable(const engine::Ref<engine::AudioSource>& source, bool enabled) {
    if (source) source->SetEnabled(enabled);
}

bool IsUp(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); }

}  // namespace

// The panel that is up tells the rewarded ads of the two result panels apart.
void GamePlay_Manager::RegisterAdHooks() {
    auto* ads = Ads();
    if (!ads) return;
    services::SceneAdHooks hooks;
    // Each row pairs a test with a reward. OnFail and OnComplete hide every panel before raising
    // their own, so at most one of these two tests holds at a time.
    hooks.rewardRows = {
        {[this] { return IsUp(FailPanel); }, [this] { SkipLevel(); }},
        {[this] { return IsUp(CompletePanel); }, [this] { OnRewardDouble(); }},
    };
    for (auto& row : menu::ChangerCar::LookRewardRows(decal, wrap)) hooks.rewardRows.push_back(std::move(row));
    // Names the same three panels whose placements ask for the rectangular banner in Ads_call;
    // keep the two in step.
    hooks.mrecPanelUp = [this] { return IsUp(PausePanel) || IsUp(CompletePanel) || IsUp(FailPanel); };
    // The callbacks capture this controller, so they are valid only while it lives.
    ads->RegisterScene(*this, std::move(hooks));
}

void GamePlay_Manager::Ads_call(const std::string& placement) {
    auto* ads = Ads();
    if (!ads) return;
    // Names are matched exactly and an unknown one does nothing, so a misspelt placement fails
    // silently.
    if (placement == "gameplay") {
        ShowBanner();
        ads->hideRectBanner();
    } else if (placement == "pausepanel") {
        ads->showRectBanner();
        ShowInterstitialNew();
    } else if (placement == "failpanel" || placement == "completepanel") {
        ads->showRectBanner();
    } else if (placement == "home" || placement == "next" || placement == "retry") {
        ads->hideRectBanner();
        ShowInterstitialNew();
    }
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
    // The stored value works as a mute switch: 0 plays clicks and anything else silences them.
    if (engine::PrefsStore::Get().GetInt("sound") != 0) return;
    if (BtnClickSource && BtnClip) BtnClickSource->PlayOneShot(BtnClip);
}

void GamePlay_Manager::HidePanels() {
    // The list holds addresses, so the references are not copied, and unassigned panels are
    // skipped.
    for (const auto* panel : {&GamePlayPanel, &PausePanel, &FailPanel, &CompletePanel, &loadingPanel})
        if (*panel) (*panel)->SetActive(false);
}

// The click source is left alone, so buttons on the pause panel can still be heard.
void GamePlay_Manager::DisableAudios() {
    SetEngineSoundsEnabled(false);
    if (auto* bus = engine::Vehicle::ActivePlayer(); bus && bus->reversingSound) bus->reversingSound->Stop();
    Enable(musicSource, false);
    Enable(AudioClipPlayer, false);
}

// The reverse beep is not restarted: the vehicle starts it again when it reverses.
void GamePlay_Manager::EnableAudios() {
    SetEngineSoundsEnabled(true);
    Enable(musicSource, true);
    Enable(AudioClipPlayer, true);
}

void GamePlay_Manager::SetEngineSoundsEnabled(bool enabled) {
    auto* bus = engine::Vehicle::ActivePlayer();
    // A vehicle whose audio is off keeps its engine sources untouched, so EnableAudios cannot
    // switch them on by mistake.
    if (!bus || bus->audioType == engine::Vehicle::AudioType::Off) return;
    for (const auto* sound : {&bus->engineSoundHighOff, &bus->engineSoundMedOff, &bus->engineSoundLowOff,
                              &bus->engineSoundHighOn, &bus->engineSoundMedOn, &bus->engineSoundLowOn,
                              &bus->engineSoundIdle})
        Enable(*sound, enabled);
}

}  // namespace parking
