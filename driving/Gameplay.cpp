/*
 * Runs the driving scene from creation to the level's end. Awake restores the clock, applies the
 * saved control scheme and starts either the chosen level or free drive; Start then sets the sound
 * levels and begins the repeating speed update. After that the HUD's buttons call in here for
 * pause, respawn, gears and engine. Pausing stops game time, so the delayed steps written as
 * routines wait in real time. The played level is kept in MenuManager::LevelNum2, which outlives
 * the scene and is counted from 0, while num counts from 1 for events.
 */
#include "driving/Gameplay.h"

#include <algorithm>
#include <cmath>

#include "driving/Respawn.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sdk/ProgressionAnalytics.h"
#include "engine/vehicle/VehicleSettings.h"
#include "menu/MenuManager.h"
#include "services/GameplayAds.h"
#include "services/LevelProgression.h"
#include "services/Shortcuts.h"
#include "shell/Coins.h"
#include "shell/ControlScheme.h"

namespace driving {
namespace {

using services::Ads;
using services::Prefs;
using services::Show;

}  // namespace

engine::Ref<Gameplay> Gameplay::instance;

int Gameplay::NearestIndex(int wanted, int count) {
    // The empty case must be caught first, since clamp needs a lower bound no greater than the
    // upper one. For a count of 5, a wanted 7 gives 4 and a wanted -3 gives 0.
    if (count <= 0) return -1;
    return std::clamp(wanted, 0, count - 1);
}

void Gameplay::Awake() {
    instance = this;
    RegisterAdHooks();
    // OnPause and Failed set the shared time scale to 0, so a new scene puts it back to 1 before
    // anything depends on it.
    engine::Time::Get().SetTimeScale(1);
    Control(Prefs().GetInt("Control"));
    if (menu::MenuManager::DrivingMode) {
        StartLevel();
        // Read after StartLevel, which may correct LevelNum2. With 20 levels and a stored 25,
        // StartLevel writes 19 and num becomes 20.
        num = menu::MenuManager::LevelNum2 + 1;
        services::LevelProgression::Send(engine::ProgressionStatus::Start, "level_start_taxi_mode_", num);
    } else {
        StartFreeDrive();
    }
    if (auto* ads = Ads()) ads->QualityChange(kQualityCode);
}

// A level or bus index outside the scene's lists (a damaged store, a removed
// bus) plays the nearest one; the played level becomes the session's level so
// its reward, unlock and event names agree with what was played.
void Gameplay::StartLevel() {
    // A reference, so the assignment below changes the menu's session level itself and not a copy.
    auto& session = menu::MenuManager::LevelNum2;
    const int level = NearestIndex(session, static_cast<int>(levels.size()));
    // Without any levels no bus is switched on either, and myPlayer stays null; the methods that
    // use it check for that.
    if (level < 0) return;
    if (level != session) {
        engine::Log::Get().Write("[Gameplay] driving level " + std::to_string(session) +
                                 " is not in the scene; playing " + std::to_string(level));
        session = level;
    }
    // Entries are built when first reached for, so only the level that is played is dereferenced.
    // Looping over the list here would build them all.
    engine::GameObject& root = *levels[static_cast<std::size_t>(level)];
    root.SetActive(true);
    const int p = NearestIndex(Prefs().GetInt("currentPlayer"), static_cast<int>(players.size()));
    if (p >= 0) {
        engine::GameObject& bus = *players[static_cast<std::size_t>(p)];
        // The level's first child marks the start pose, so the order of its children matters. The
        // bus is moved before it is activated, so anything that runs on activation already sees it
        // in place. A level without children leaves the bus where it stands.
        if (!root.children().empty()) {
            const engine::Transform& start = root.children().front()->transform();
            bus.transform().SetPosition(start.position());
            bus.transform().SetRotation(start.rotation());
        }
        bus.SetActive(true);
        myPlayer = bus.GetComponent<engine::Vehicle>();
    }
    Show(currency_box, false);
    // The caption's parent is hidden when the HUD is built and must be switched on for the text to
    // show. Level index 0 reads "LEVEL 1".
    if (levelNumber && levelNumber->gameObject().parent()) levelNumber->gameObject().parent()->SetActive(true);
    if (levelNumber) levelNumber->text = "LEVEL <color=yellow>" + std::to_string(level + 1) + "</color>";
}

void Gameplay::StartFreeDrive() {
    const int p = NearestIndex(Prefs().GetInt("currentPlayer"), static_cast<int>(players.size()));
    if (p >= 0) {
        players[static_cast<std::size_t>(p)]->SetActive(true);
        myPlayer = players[static_cast<std::size_t>(p)]->GetComponent<engine::Vehicle>();
    }
    // Free drive has no intro, so the HUD and the follow camera that end_of_cinematics shows in a
    // level are switched on here at once.
    Show(skip, false);
    Show(introCamera, false);
    Show(GameplayPanel, true);
    Show(follow_Camera, true);
    Show(traffic_spwaner, true);
    Show(currency_box, true);
    if (currency_text) currency_text->text = std::to_string(shell::Coins::Balance());
}

void Gameplay::Start() {
    const float music = Prefs().GetFloat("music");
    if (musicSlider) musicSlider->SetValue(music);
    if (musicSource) {
        // Music has a slider of its own, so it is kept apart from the listener volume that the
        // Sound setting and pausing change.
        musicSource->ignoreListenerVolume = true;
        musicSource->volume = music;
    }
    engine::AudioListener::Get().SetVolume(ListenerVolume());
    // The first update also waits one period, so the speed is refreshed every 0.1 s starting 0.1 s
    // after Start.
    InvokeRepeating(
        "speed", [this] { speed(); }, kSpeedPeriod, kSpeedPeriod);
    StartRoutine(AutomaticGearLater());
    Ads_call("gameplay");
}

// The player's sound level (the settings' Sound slider), the same before and
// after a pause; silent while the sound is off.
float Gameplay::ListenerVolume() { return Prefs().GetInt("sound") == 0 ? Prefs().GetFloat("volume") : 0.0f; }

// Driving levels and free drive run in automatic gear, whatever the menu chose.
engine::Routine Gameplay::AutomaticGearLater() {
    // Whatever sets the flag during the first two seconds is overwritten when this wait ends.
    co_await engine::WaitRealtime{kGearDelaySeconds};
    engine::VehicleSettings::Get().automaticGear = true;
}

void Gameplay::fadeOut() {
    if (!fadeOutImg) return;
    // Switched off first so that it is activated afresh even when an earlier fade left it on.
    fadeOutImg->SetActive(false);
    fadeOutImg->SetActive(true);
}

void Gameplay::ShowNotification() {
    if (Notification) Notification->SetBool("show", true);
    StartRoutine(HideNotificationLater());
}

engine::Routine Gameplay::HideNotificationLater() {
    co_await engine::WaitRealtime{kNotificationSeconds};
    if (Notification) Notification->SetBool("show", false);
}

void Gameplay::OnBtnClickSound() {
    // The stored value works as a mute flag: 0, also the value meant for "on", lets the click
    // play, and any other number silences it.
    if (Prefs().GetInt("sound") != 0) return;
    if (BtnClickSource && BtnClickSound) BtnClickSource->PlayOneShot(BtnClickSound);
}

void Gameplay::coin_addition() {
    // Add returns the new balance, so the label shows the stored total and not a count kept here.
    const int cash = shell::Coins::Add(kRoadCoin);
    if (currency_text) currency_text->text = std::to_string(cash);
}

void Gameplay::end_of_cinematics() {
    Show(follow_Camera, true);
    Show(GameplayPanel, true);
}

// The skip button also ends the fly-over when it is still running.
void Gameplay::skipAnimation() {
    OnBtnClickSound();
    Show(skip, false);
    // A driving level goes to the route message first, whose Start button opens the HUD; free
    // drive goes straight to the HUD.
    Show(menu::MenuManager::DrivingMode ? signMessage : GameplayPanel, true);
    if (introCamera && introCamera->activeSelf()) Show(introEnd, true);
}

void Gameplay::StartGame() {
    OnBtnClickSound();
    hidePanels();
    Show(GameplayPanel, true);
}

void Gameplay::OnPause() {
    OnBtnClickSound();
    // The click is played first and the rest follows 0.1 s later, which gives it time to sound
    // before the listener volume drops to 0. Panels are hidden before the pause panel is shown, or
    // it would be hidden with them.
    Invoke(
        "OnPause",
        [this] {
            hidePanels();
            DisableAudios();
            Show(pausePanel, true);
            Ads_call("pausepanel");
            engine::Time::Get().SetTimeScale(0);
            engine::AudioListener::Get().SetVolume(0);
            if (musicSource) musicSource->Pause();
        },
        kPauseDelaySeconds);
}

void Gameplay::onResume() {
    EnableAudios();
    services::GameplayAds::ClearMrecMemory();
    OnBtnClickSound();
    hidePanels();
    Show(GameplayPanel, true);
    engine::Time::Get().SetTimeScale(1);
    auto& listener = engine::AudioListener::Get();
    listener.SetPause(false);
    // Worked out again from the settings instead of restoring a remembered value, so a change made
    // while paused takes effect now.
    listener.SetVolume(ListenerVolume());
    if (musicSource) musicSource->volume = Prefs().GetFloat("music");
    Ads_call("gameplay");
}

// Back to the level's start, held still for a moment; the jump never reads as speed.
void Gameplay::Respawn() {
    OnBtnClickSound();
    fadeOut();
    auto* bus = engine::Vehicle::ActivePlayer();
    if (!bus) return;
    // The routine below outlives this call, so it is given a Ref that it can test again after the
    // wait.
    engine::Ref<engine::Rigidbody> body(&bus->rigidbody());
    driving::Respawn::PlaceAtRest(*body, TempPos, engine::Quaternion::Euler(TempRot.x, TempRot.y, TempRot.z));
    body->SetKinematic(true);
    StartRoutine(ReleaseRespawnLater(body));
}

engine::Routine Gameplay::ReleaseRespawnLater(engine::Ref<engine::Rigidbody> body) {
    co_await engine::WaitRealtime{kRespawnReleaseSeconds};
    // The bus may be gone after the half second, for example when the scene has changed.
    if (!body) co_return;
    body->SetKinematic(false);
    // Speeds are cleared once physics has the body back, so the bus starts from rest.
    body->SetVelocity({});
    body->SetAngularVelocity({});
}

// The checkpoint respawn is the bus's own component; a bus without one stays put.
void Gameplay::respawn_player() {
    auto* bus = engine::Vehicle::ActivePlayer();
    if (!bus) return;
    if (auto* respawn = bus->gameObject().GetComponent<driving::Respawn>()) respawn->Respawn_Player();
}

void Gameplay::EngineOn() {
    if (BtnClickSource && EngineStartSnd) BtnClickSource->PlayOneShot(EngineStartSnd);
    if (myPlayer) myPlayer->StartEngine();
    ShowBanner();
}

void Gameplay::changeCameraView() { OnBtnClickSound(); }

void Gameplay::HideBanner() {
    if (auto* ads = Ads()) ads->HideBannerAd();
}

void Gameplay::Control(int i) {
    OnBtnClickSound();
    shell::ControlScheme::ApplyControl(selectors, i);
}

void Gameplay::change_gear_system(int i) { shell::ControlScheme::ApplyGear(selectors, i); }

void Gameplay::ShiftFromForward() {
    if (!myPlayer) return;
    myPlayer->GearDown();
    ShowGearButtonsFor(myPlayer->direction());
}

void Gameplay::ShiftFromReverse() {
    if (!myPlayer) return;
    myPlayer->GearUp();
    ShowGearButtonsFor(myPlayer->direction());
}

// GearDown refuses while the bus is moving, so the buttons follow the gear the bus is really in.
void Gameplay::ShowGearButtonsFor(int direction) {
    // A direction of 1 shows only the GearUp object, -1 only GearDown, and 0 hides both.
    Show(selectors.GearUp, direction > 0);
    Show(selectors.GearDown, direction < 0);
}

}  // namespace driving
