/*
 * Sets up a parking level and answers the HUD. Awake resets engine state shared between scenes,
 * switches on one level and one bus, and then applies what depends on them: guide lines, camera
 * view, lesson, caption and the analytics start event. After that the methods react to buttons:
 * pause and resume mirror each other, and the camera view and guide lines are written to the store
 * and read back by the next level. The bus is looked up afresh for each action, and the actions
 * that need one do nothing without it.
 */
#include "parking/GamePlay_Manager.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sdk/ProgressionAnalytics.h"
#include "engine/ui/RectTransform.h"
#include "engine/vehicle/GuideLines.h"
#include "engine/vehicle/Vehicle.h"
#include "engine/vehicle/VehicleSettings.h"
#include "menu/MenuManager.h"
#include "services/GameplayAds.h"
#include "services/LevelProgression.h"
#include "services/Shortcuts.h"
#include "shell/ControlScheme.h"

namespace parking {
namespace {

using services::Prefs;
using services::Show;

}  // namespace

// Awake overwrites this, so it refers to the controller created last.
engine::Ref<GamePlay_Manager> GamePlay_Manager::Instance;
bool GamePlay_Manager::once = false;

// For a list of 10, a wanted 12 gives 9 and -3 gives 0. The empty list is answered first because
// std::clamp is undefined when its upper bound is below its lower one.
int GamePlay_Manager::NearestIndex(int wanted, int count) {
    if (count <= 0) return -1;
    return std::clamp(wanted, 0, count - 1);
}

void GamePlay_Manager::Awake() {
    engine::Assets::Get().ReleaseUnused();
    oneBtnPressed = false;
    Instance = this;
    ++createdCount;
    RegisterAdHooks();
    // The time scale belongs to the engine and not to the scene, and a pause sets it to 0, so a
    // new level sets its own start value.
    engine::Time::Get().SetTimeScale(1);
    engine::VehicleSettings::Get().handlingPreset = kHandlingPreset;
    Control(Prefs().GetInt("Control"));
    if (MainCanvas) MainCanvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    HidePanels();
    Show(GamePlayPanel, true);
    // Must precede the guide lines, which need an active bus, and the lesson check and caption,
    // which need the corrected level index.
    ActivateLevelAndBus();
    ShowGuideLines();
    ApplyChosenView();
    // The default of -1 matches no playable level, so such a scene keeps the driving lesson.
    if (reverseTutorialLvl == menu::MenuManager::LevelNum) {
        Show(GearToturial, true);
        Show(RaceToturial, false);
    }
    engine::Application::Get().sleepTimeout = engine::Application::kNeverSleep;
    // When no object carries the tag, ReverseCam stays empty and the mirror button brings up only
    // the frame and its close button.
    if (auto* reverse = gameObject().scene().FindWithTag(engine::Camera::kRearViewTag))
        ReverseCam = reverse->GetComponent<engine::Camera>();
    ApplyStoredAudio();
    engine::Application::Get().orientation = engine::ScreenOrientation::LandscapeLeft;
    ShowLevelCaption();
    // Relies on num, which ShowLevelCaption has just set: index 0 is reported as level 1.
    services::LevelProgression::Send(engine::ProgressionStatus::Start, "level_start_parking_", num);
    Ads_call("gameplay");
    engine::AudioListener::Get().SetPause(false);
    engine::VehicleSettings::Get().uiButtonSensitivity = kButtonSensitivity;
    if (auto* bus = engine::Vehicle::ActivePlayer(); bus && bus->gearShiftingSound)
        bus->gearShiftingSound->SetEnabled(false);
}

// A level or bus index outside the scene's lists (a damaged store, a removed
// bus) plays the nearest one; the played level becomes the session's level so
// its reward, unlock and analytics name agree with what was played.
void GamePlay_Manager::ActivateLevelAndBus() {
    // A reference, so the assignment below changes the session itself. With 10 levels and a
    // session index of 14, level 9 is played and LevelNum becomes 9.
    auto& session = menu::MenuManager::LevelNum;
    const int level = NearestIndex(session, levelCount());
    if (level != session && level >= 0) {
        engine::Log::Get().Write("[GamePlay_Manager] level index " + std::to_string(session) +
                                 " is not in the scene; playing " + std::to_string(level));
        session = level;
    }
    // Only the chosen entry is reached for, so the other levels remain unbuilt.
    if (level >= 0) Show(Levels[static_cast<std::size_t>(level)], true);

    // Unlike the level, a corrected bus index is used for this run only; the stored value stays as
    // it was.
    const int stored = Prefs().GetInt("currentPlayer");
    const int bus = NearestIndex(stored, static_cast<int>(Players.size()));
    if (bus != stored && bus >= 0)
        engine::Log::Get().Write("[GamePlay_Manager] bus " + std::to_string(stored) + " is not in the scene; driving " +
                                 std::to_string(bus));
    if (bus >= 0) Show(Players[static_cast<std::size_t>(bus)], true);
}

void GamePlay_Manager::ApplyStoredAudio() {
    // Keeps the two sliders independent: the listener's volume governs the other sounds, while the
    // music follows its own setting.
    if (musicSource) musicSource->ignoreListenerVolume = true;
    const float volume = Prefs().GetFloat("volume");
    const float music = Prefs().GetFloat("music");
    engine::AudioListener::Get().SetVolume(volume);
    if (vol) vol->SetValue(volume);
    if (musicSlider) musicSlider->SetValue(music);
    if (musicSource) musicSource->volume = music;
}

void GamePlay_Manager::ShowLevelCaption() {
    num = menu::MenuManager::LevelNum + 1;
    if (levelNumber) levelNumber->text = "LEVEL <color=yellow>" + std::to_string(num) + "</color>";
}

// Only the click happens at once. Panels, sound and the time scale change together after the
// delay, so the game keeps running for that tenth of a second.
void GamePlay_Manager::OnPause() {
    BtnClickSound();
    Invoke(
        "OnPause",
        [this] {
            HidePanels();
            DisableAudios();
            Show(PausePanel, true);
            Ads_call("pausepanel");
            engine::Time::Get().SetTimeScale(0);
            if (musicSource) musicSource->Pause();
        },
        kPauseDelaySeconds);
}

// Takes effect without the delay OnPause has. Both volumes are read from the store again, so they
// follow the saved settings and not the values from before the pause.
void GamePlay_Manager::OnResume() {
    services::GameplayAds::ClearMrecMemory();
    EnableAudios();
    BtnClickSound();
    HidePanels();
    Show(GamePlayPanel, true);
    engine::Time::Get().SetTimeScale(1);
    auto& listener = engine::AudioListener::Get();
    listener.SetPause(false);
    if (musicSource) musicSource->Play();
    listener.SetVolume(Prefs().GetFloat("volume"));
    if (musicSource) musicSource->volume = Prefs().GetFloat("music");
    Ads_call("gameplay");
}

// The rear view fills its HUD area, so the picture and the close button are one mirror.
void GamePlay_Manager::ReverseON() {
    BtnClickSound();
    Show(ReverseCamImg, true);
    if (!ReverseCam) return;
    if (const auto* area = ReverseCamImg ? ReverseCamImg->GetComponent<engine::RectTransform>() : nullptr) {
        const engine::Rect r = area->rect();
        const engine::Vector2 canvas = engine::Canvas::kLandscapeSize;
        // The viewport is given in fractions of the canvas: on a canvas 2000 wide, a 400 wide area
        // would give 0.2.
        ReverseCam->viewport = {r.x / canvas.x, r.y / canvas.y, r.width / canvas.x, r.height / canvas.y};
    }
    // Enabled only after the viewport is set, so the first picture already lies in its area.
    ReverseCam->SetEnabled(true);
}

void GamePlay_Manager::ReverseOFF() {
    BtnClickSound();
    Show(ReverseCamImg, false);
    if (ReverseCam) ReverseCam->SetEnabled(false);
}

// The lift alone changes nothing a player sees on level ground; what the
// button is for is a bus tipped onto a rail or a kerb, so it also comes down
// upright, facing where it faced, and at rest.
void GamePlay_Manager::RespawnCar() {
    auto* bus = engine::Vehicle::ActivePlayer();
    if (!bus) return;
    auto& body = bus->rigidbody();
    // Read before the rotation changes, because the new heading is derived from it.
    const engine::Vector3 forward = bus->transform().forward();
    body.MovePosition(bus->transform().position() + engine::Vector3::up() * kRespawnLift);
    // Dropping the height part leaves only the compass direction: a nose pointing along (0.6, 0.8,
    // 0) becomes (0.6, 0, 0), level and facing the same way.
    body.MoveRotation(engine::Quaternion::LookRotation({forward.x, 0, forward.z}));
    body.SetVelocity({});
    body.SetAngularVelocity({});
    bus->Straighten();
    // Holds the bus upright as it starts to fall. The callback half a second later lifts all
    // constraints, not just this one.
    body.SetConstraints(engine::kFreezeRotation);
    // The body may be gone when the callback runs, for instance after a restart, so it is held by
    // a Ref that can be tested and not by a plain pointer.
    engine::Ref<engine::Rigidbody> lifted(&body);
    Invoke(
        "RespawnCar",
        [lifted] {
            if (lifted) lifted->SetConstraints(engine::kFreezeNone);
        },
        kRespawnFreezeSeconds);
}

// Chase, top and cab in turn: the top view is how a player lines the bus up.
// The choice holds for the next level and the retries.
void GamePlay_Manager::changeCameraView() {
    if (!vehicleCam) return;
    // The view changes first, so the mode saved next is the new one.
    vehicleCam->CycleView();
    Prefs().SetInt(kCameraViewKey, static_cast<int>(vehicleCam->mode));
}

void GamePlay_Manager::ApplyChosenView() {
    using engine::CameraMode;
    const auto chosen = static_cast<CameraMode>(
        Prefs().GetInt(kCameraViewKey, static_cast<int>(CameraMode::ThirdPerson)));
    // Only the top and cab views are applied. The default chase view, and any stored number that
    // matches neither, leave the camera as the scene set it up.
    if (vehicleCam && (chosen == CameraMode::TopView || chosen == CameraMode::FirstPerson)) vehicleCam->SetMode(chosen);
}

bool GamePlay_Manager::GuideLinesChosen() { return Prefs().GetInt(kGuideLinesKey, 1) != 0; }

void GamePlay_Manager::ToggleGuideLines() {
    BtnClickSound();
    // The new choice is stored first because ShowGuideLines reads it back from there.
    Prefs().SetInt(kGuideLinesKey, GuideLinesChosen() ? 0 : 1);
    ShowGuideLines();
}

void GamePlay_Manager::ShowGuideLines() {
    const bool shown = GuideLinesChosen();
    if (guideLinesCaption) guideLinesCaption->text = shown ? "Guides on" : "Guides off";
    const auto* bus = engine::Vehicle::ActivePlayer();
    if (auto* lines = bus ? bus->gameObject().GetComponentInChildren<engine::GuideLines>(true) : nullptr)
        lines->shown = shown;
}

void GamePlay_Manager::heightadjustcamera() {
    if (vehicleCam) vehicleCam->OrbitAdjust();
}

void GamePlay_Manager::ChangeTimeScale(float t) { engine::Time::Get().SetTimeScale(t); }

void GamePlay_Manager::Control(int i) {
    shell::ControlScheme::ApplyControl(selectors, i);
    // Set after the scheme is applied, so shifting stays manual whichever scheme was chosen.
    engine::VehicleSettings::Get().automaticGear = false;
}

void GamePlay_Manager::change_gear_system(int i) { shell::ControlScheme::ApplyGear(selectors, i); }

void GamePlay_Manager::ShiftFromForward() {
    auto* bus = engine::Vehicle::ActivePlayer();
    if (!bus) return;
    bus->GearDown();
    ShowGearButtonsFor(bus->direction());
}

void GamePlay_Manager::ShiftFromReverse() {
    auto* bus = engine::Vehicle::ActivePlayer();
    if (!bus) return;
    bus->GearUp();
    ShowGearButtonsFor(bus->direction());
}

// GearDown refuses while the bus is moving, so the buttons follow the gear the bus is really in.
void GamePlay_Manager::ShowGearButtonsFor(int direction) {
    // A direction of 0 counts as not forward: 1 shows the GearUp object, while 0 and -1 show
    // GearDown, so exactly one of the two is asked to show.
    const bool forward = direction > 0;
    Show(selectors.GearUp, forward);
    Show(selectors.GearDown, !forward);
}

}  // namespace parking
