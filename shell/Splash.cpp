/*
 * Runs the splash as a chain of routines: StartLoadingSequence starts ActiveLoading, which swaps
 * the panels and notes the time, and that starts Loading, which waits, deals with the ad and loads
 * the menu. Update only draws the bar from the noted time and the load's progress.
 */
#include "shell/Splash.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "services/AdsManager.h"
#include "services/DeploySettings.h"
#include "shell/BuildList.h"

namespace shell {

void Splash::OnEnable() {
    engine::Application::Get().sleepTimeout = engine::Application::kNeverSleep;
    StartLoadingSequence();
}

void Splash::Update() {
    if (!LoadingPanel || !LoadingPanel->activeInHierarchy() || !LodingImg || loadingSince_ < 0) return;
    // The waits add up to 8 s. After 4 s the bar stands at 0.8 * 0.5 = 0.4; with the waits over
    // and the load half done it is 0.8 + 0.2 * 0.5 = 0.9.
    const double waited = (engine::Time::Get().time() - loadingSince_) / (kAppOpenOfferSeconds + kMenuLoadSeconds);
    const float loaded = asyncLoad ? asyncLoad->progress() : 0;
    LodingImg->SetFillAmount(kWaitShare * static_cast<float>(std::min(waited, 1.0)) + (1 - kWaitShare) * loaded);
}

void Splash::SubmitBtnClick() {
    engine::PrefsStore::Get().SetInt("Once", 1);
    StartLoadingSequence();
    PrivacyPanel->SetActive(false);
}

void Splash::StartLoadingSequence() {
    // Both OnEnable and the accept button get here; a second run would restart the bar and load
    // the menu twice.
    if (loadingStarted_) return;
    loadingStarted_ = true;
    StartRoutine(ActiveLoading());
}

void Splash::PolicyLinkOpen() {
    engine::Application::Get().OpenURL(services::DeploySettings::Current().privacyPolicyUrl);
}

engine::Routine Splash::ActiveLoading() {
    co_await engine::WaitSeconds{0};
    PrivacyPanel->SetActive(false);
    LoadingPanel->SetActive(true);
    loadingSince_ = engine::Time::Get().time();
    StartRoutine(Loading());
}

engine::Routine Splash::Loading() {
    co_await engine::WaitSeconds{kAppOpenOfferSeconds};
    auto& prefs = engine::PrefsStore::Get();
    // The first launch finds no key, so it stores one and skips the ad.
    if (prefs.HasKey("scend"))
        services::AdsManager::Instance->ShowOpenAdIfAvailable();
    else
        prefs.SetInt("scend", 1);
    co_await engine::WaitSeconds{kMenuLoadSeconds};
    asyncLoad = engine::SceneManager::Get().LoadSceneAsync(kMenuScene);
    while (!asyncLoad->isDone()) co_await engine::NextFrame{};
}

}  // namespace shell
