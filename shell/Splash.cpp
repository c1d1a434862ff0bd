/*
 * Runs the splash up to the main menu. OnEnable and the accept button both enter
 * StartLoadingSequence, whose flag lets only the first through; ActiveLoading then swaps the
 * panels and starts Loading, which waits, deals with the ad and loads the menu. The load handle is
 * kept in asyncLoad, where Update reads its progress for the bar.
 */
#include "shell/Splash.h"

#include "engine/core/Application.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/SceneManager.h"
#include "services/AdsManager.h"
#include "shell/BuildList.h"
#include "shell/DeploySettings.h"

namespace shell {

void Splash::OnEnable() {
    engine::Application::Get().sleepTimeout = engine::Application::kNeverSleep;
    StartLoadingSequence();
}

void Splash::Update() {
    if (!LoadingPanel || !LoadingPanel->activeInHierarchy() || !asyncLoad || !LodingImg) return;
    LodingImg->SetFillAmount(asyncLoad->progress());
}

void Splash::SubmitBtnClick() {
    engine::PrefsStore::Get().SetInt("Once", 1);
    StartLoadingSequence();
    PrivacyPanel->SetActive(false);
}

void Splash::StartLoadingSequence() {
    if (loadingStarted_) return;
    loadingStarted_ = true;
    StartRoutine(ActiveLoading());
}

void Splash::PolicyLinkOpen() { engine::Application::Get().OpenURL(DeploySettings::Current().privacyPolicyUrl); }

engine::Routine Splash::ActiveLoading() {
    // The lines below use both panels without a null check, so the scene builder must have
    // assigned them before this wait ends.
    co_await engine::WaitSeconds{0};
    PrivacyPanel->SetActive(false);
    LoadingPanel->SetActive(true);
    StartRoutine(Loading());
}

engine::Routine Splash::Loading() {
    co_await engine::WaitSeconds{kAppOpenOfferSeconds};
    auto& prefs = engine::PrefsStore::Get();
    // The key is absent until a run first gets here; that run writes it and skips the ad.
    if (prefs.HasKey("scend"))
        services::AdsManager::Instance->ShowOpenAdIfAvailable();
    else
        prefs.SetInt("scend", 1);
    co_await engine::WaitSeconds{kMenuLoadSeconds};
    asyncLoad = engine::SceneManager::Get().LoadSceneAsync(kMenuScene);
    while (!asyncLoad->isDone()) co_await engine::NextFrame{};
}

}  // namespace shell
