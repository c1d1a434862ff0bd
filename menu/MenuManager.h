#pragma once

#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "shell/ControlSelectors.h"

namespace menu {

// The main menu's controller. Its static members are the session-wide values
// that outlive the menu scene: the chosen mode, the level indices, whether
// the next menu start opens the parking grid, and the garage's current bus.
class MenuManager : public engine::Component {
public:
    static bool isMenuLoaded;
    static bool IsNext;
    static int LevelNum;
    static int LevelNum2;
    static engine::Ref<MenuManager> instance;
    static bool ParkingMode;
    static bool DrivingMode;
    static bool ParkingJam;
    // The garage's current bus; kept for the gameplay scenes after the menu is gone.
    static int currentItemIndex;
    // Back to the values of a fresh app start.
    static void ResetSession();

    engine::Ref<engine::GameObject> MainPanel;
    engine::Ref<engine::GameObject> ModePanel;
    engine::Ref<engine::GameObject> LevelPanel;
    engine::Ref<engine::GameObject> LevelPanel_Driving;
    engine::Ref<engine::GameObject> SettingsPanel;
    engine::Ref<engine::GameObject> StorePanel;
    engine::Ref<engine::GameObject> ShopPanel;
    engine::Ref<engine::GameObject> LoadingPanel;
    engine::Ref<engine::GameObject> QuitPanel;
    engine::Ref<engine::GameObject> ParkingCompltPopup;
    engine::Ref<engine::Image> LoadingImg;
    engine::Ref<engine::AudioSource> musicSourc;
    engine::Ref<engine::Slider> vol;
    engine::Ref<engine::Slider> musicSlider;
    shell::ControlSelectors selectors;
    std::shared_ptr<engine::AsyncOperation> asyncLoad;

    void Start() override;
    void Update() override;

    void HidePanels();
    void ChangeControl(int index);
    void change_gear_system(int index);
    // Loads the chosen mode's scene in the background; it takes over 4 s later at the earliest.
    engine::Routine LoadYourAsyncScene();
    engine::Routine SceneActivation();
    // The scene LoadYourAsyncScene loads for the current mode flags.
    static const char* ChosenSceneName();

private:
    void RunFirstRunSetup();
    void ApplyStoredVolumes();
    void ApplyStoredControls();
};

}  // namespace menu
