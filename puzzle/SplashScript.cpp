/*
 * Chooses between the consent pop-up and the logo on waking. Both paths meet in ShowLogo, which
 * starts the timed routine that loads the next scene.
 */
#include "puzzle/SplashScript.h"

#include "engine/core/PrefsStore.h"
#include "engine/core/SceneManager.h"

namespace puzzle {

void SplashScript::Awake() {
    if (ShowConsent && engine::PrefsStore::Get().GetInt(kConsentKey) == 0) {
        if (GdprPopUp) GdprPopUp->SetActive(true);
        if (Logo) Logo->SetActive(false);
        // Leaves the timer unstarted, so the splash waits here until GDRP_yes runs.
        return;
    }
    ShowLogo();
}

void SplashScript::GDRP_yes() {
    engine::PrefsStore::Get().SetInt(kConsentKey, 1);
    ShowLogo();
}

void SplashScript::ShowLogo() {
    if (GdprPopUp) GdprPopUp->SetActive(false);
    if (Logo) Logo->SetActive(true);
    StartRoutine(Splash());
}

engine::Routine SplashScript::Splash() {
    co_await engine::WaitSeconds{DelayTime};
    engine::SceneManager::Get().LoadScene(SceneName);
}

}  // namespace puzzle
