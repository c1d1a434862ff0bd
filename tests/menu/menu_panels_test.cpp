/*
 * Drives the running menu through its buttons and some direct calls, then checks which panels
 * show, what the preferences hold, whether the MREC is up and which addresses were opened. Tests
 * set a state, act and read the result back, stepping frames where the menu reacts in its
 * per-frame work. The mode flags, ads manager, audio listener and application object are shared
 * and outlive a single action, so loops over cases put back what a case depends on before acting
 * again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Inspector.h"
#include "engine/ui/Text.h"
#include "services/AdsManager.h"
#include "services/DeploySettings.h"
#include "shell/Notice.h"
#include "tests/menu/MenuFixture.h"

namespace {

using menu::MenuManager;

// With the 5 ms sleep in each frame this gives the opener at least half a second of real time. A
// case that expects no notice uses all of it.
constexpr int kOpenerFrames = 100;

// ShowOnly and ShownPanels add the "Canvas/" prefix to these names. A panel left out of this list
// would be neither hidden nor reported by them.
const std::vector<std::string> kPanels = {"MainPanel",          "ModePanel",     "LevelPanel",
                                          "LevelPanel_Driving", "SettingsPanel", "StorePanel",
                                          "ShopPanel",          "LoadingPanel",  "QuitPanel"};
// Looked up by bare name, unlike the panels, and kept in a separate list because HidePanels must
// leave them up.
const std::vector<std::string> kPopups = {"notEnoghCoinsPanel",  "freeCoinsPanel",       "rewardedCoinsPanel",
                                          "rewardedLevelsPanel", "rewardedLevelsPanel2", "ParkingCompltPopup"};

class MenuPanelsTest : public menu_testing::MenuFixture {
protected:
    // Sets every listed panel, so those not named are hidden as well. A name that is not in
    // kPanels is ignored without an error.
    void ShowOnly(const std::set<std::string>& shown) {
        for (const auto& panel : kPanels) Find("Canvas/" + panel).SetActive(shown.contains(panel));
    }
    // Returning the whole set lets a comparison also catch a panel that stayed up when another one
    // opened.
    std::set<std::string> ShownPanels() {
        std::set<std::string> shown;
        for (const auto& panel : kPanels)
            if (ActiveSelf("Canvas/" + panel)) shown.insert(panel);
        return shown;
    }
    bool MrecUp() { return services::AdsManager::Instance->isSmartBannerShowed; }
    // Counts in the recording backend's log, which keeps its events until Clear, so a test that
    // wants an exact number clears it first.
    int ClicksHeard() {
        int clicks = 0;
        for (const auto& e : engine::AudioListener::Get().recording()->events())
            if (e.kind == engine::RecordingAudioBackend::Kind::PlayOneShot && e.clipName == "button_click") ++clicks;
        return clicks;
    }
};

// The cases with two panels pin the order of the rules. Settings or the shop over the main panel
// goes back to the main panel, although the main panel alone would open QuitPanel. LoadingPanel
// stays as it was, both alone and under the shop.
TEST_F(MenuPanelsTest, BackChainTakesTheFirstRuleThatApplies) {
    struct Case {
        std::set<std::string> before;
        std::set<std::string> after;
        bool mrecAfter;
    };
    const Case cases[] = {
        {{"SettingsPanel"}, {"MainPanel"}, false},
        {{"SettingsPanel", "MainPanel"}, {"MainPanel"}, false},
        {{"MainPanel"}, {"QuitPanel"}, true},
        {{"QuitPanel"}, {"MainPanel"}, false},
        {{"LevelPanel"}, {"ModePanel"}, false},
        {{"LevelPanel_Driving"}, {"ModePanel"}, false},
        {{"MainPanel", "ShopPanel"}, {"MainPanel"}, false},
        {{"ShopPanel", "LoadingPanel"}, {"MainPanel", "LoadingPanel"}, false},
        {{"StorePanel"}, {"MainPanel"}, false},
        {{"ModePanel"}, {"StorePanel"}, false},
        {{"LoadingPanel"}, {"LoadingPanel"}, false},
    };
    for (const auto& c : cases) {
        // Only the case that opens QuitPanel may end with the MREC up, so anything an earlier case
        // left showing is taken down first.
        services::AdsManager::Instance->hideRectBanner();
        ShowOnly(c.before);
        // All three flags start set in each case; otherwise a flag cleared by an earlier case
        // would look as if this one had cleared it.
        MenuManager::ParkingMode = MenuManager::DrivingMode = MenuManager::ParkingJam = true;
        Menu().BackBtnFun();
        // The set is sorted, so the label is its alphabetically first name: {"SettingsPanel",
        // "MainPanel"} is reported as "MainPanel+".
        const std::string label = *c.before.begin() + (c.before.size() > 1 ? "+" : "");
        EXPECT_EQ(ShownPanels(), c.after) << label;
        EXPECT_EQ(MrecUp(), c.mrecAfter) << label;
        // Going back from either level grid, or from ModePanel, drops the chosen mode. There the
        // OR below must be false, which needs all three flags cleared; in the other cases one flag
        // still set is enough.
        const bool clears = c.before.contains("LevelPanel") || c.before.contains("LevelPanel_Driving") ||
                            c.before == std::set<std::string>{"ModePanel"};
        EXPECT_EQ(MenuManager::ParkingMode || MenuManager::DrivingMode || MenuManager::ParkingJam, !clears) << label;
    }
}

TEST_F(MenuPanelsTest, EveryPanelHasItsOwnBackButton) {
    ShowOnly({"MainPanel"});
    EXPECT_TRUE(Press("MainPanel/BackBtnFun"));
    EXPECT_TRUE(Active("QuitPanel"));
    EXPECT_TRUE(MrecUp());
    EXPECT_TRUE(Press("QuitPanel/BackBtnFun"));
    EXPECT_TRUE(Active("MainPanel"));
    EXPECT_FALSE(MrecUp());
    // MainPanel and QuitPanel are covered by the round trip above, and LoadingPanel is left out
    // because going back does nothing there.
    for (const auto& panel :
         {"ModePanel", "LevelPanel", "LevelPanel_Driving", "SettingsPanel", "StorePanel", "ShopPanel"}) {
        ShowOnly({panel});
        EXPECT_TRUE(Press(std::string(panel) + "/BackBtnFun")) << panel;
    }
}

TEST_F(MenuPanelsTest, HidingThePanelsLeavesThePopupsUp) {
    for (const auto& panel : kPanels) Find("Canvas/" + panel).SetActive(true);
    for (const auto& popup : kPopups) Find(popup).SetActive(true);
    Menu().HidePanels();
    EXPECT_TRUE(ShownPanels().empty());
    for (const auto& popup : kPopups) EXPECT_TRUE(ActiveSelf(popup)) << popup;
}

// Both keys start at 1, so a value still at 1 shows that nothing was written. The case with volume
// 0 checks that silence is stored as a real value, and the last case that writing stops once
// settings is closed again.
TEST_F(MenuPanelsTest, SlidersWriteTheirKeysOnTheSameFrameOnlyWhileSettingsIsOpen) {
    struct Case {
        bool settingsOpen;
        float volume, music;
    };
    const Case cases[] = {{false, 0.3f, 0.6f}, {true, 0.3f, 0.6f}, {true, 0.0f, 0.9f}, {false, 0.7f, 0.2f}};
    for (const auto& c : cases) {
        prefs.SetFloat("volume", 1);
        prefs.SetFloat("music", 1);
        engine::AudioListener::Get().SetVolume(1);
        ShowOnly({c.settingsOpen ? "SettingsPanel" : "MainPanel"});
        Menu().vol->SetValue(c.volume);
        Menu().musicSlider->SetValue(c.music);
        Step();
        const float volume = c.settingsOpen ? c.volume : 1.0f;
        const float music = c.settingsOpen ? c.music : 1.0f;
        EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), volume) << c.settingsOpen;
        EXPECT_FLOAT_EQ(prefs.GetFloat("music"), music) << c.settingsOpen;
        EXPECT_FLOAT_EQ(engine::AudioListener::Get().volume(), volume) << c.settingsOpen;
        // The loop does not reset the music source, so with settings closed it may still hold the
        // 0.9 of the case before and is not compared.
        if (c.settingsOpen) {
            EXPECT_FLOAT_EQ(Menu().musicSourc->volume, c.music);
        }
    }
}

TEST_F(MenuPanelsTest, OpeningSettingsKeepsTheStoredVolumesAndShowsTheMrec) {
    prefs.SetFloat("volume", 0.25f);
    prefs.SetFloat("music", 0.5f);
    // The reload makes the menu start from the stored values and set its sliders to them. Without
    // it the open settings panel would write the old slider positions over 0.25 and 0.5 during the
    // steps below.
    ReloadMenu();
    EXPECT_TRUE(Press("MainPanel/OnSettingBtnClick"));
    Step(3);
    EXPECT_TRUE(Active("SettingsPanel"));
    EXPECT_FALSE(Active("MainPanel"));
    EXPECT_TRUE(MrecUp());
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.25f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("music"), 0.5f);
}

// The payout does not depend on freeCoins: the call clears the flag, and a second call with it
// already cleared pays again. From 5000 the cash goes to 6000 and then 7000.
TEST_F(MenuPanelsTest, ClaimCoinsPaysEveryTime) {
    struct Case {
        bool requested;
        int cash;
    };
    for (const auto& c : {Case{true, 0}, Case{false, 250}, Case{true, 5000}}) {
        prefs.SetInt("cash", c.cash);
        Menu().freeCoins = c.requested;
        Menu().ClaimCoins();
        EXPECT_EQ(prefs.GetInt("cash"), c.cash + 1000);
        EXPECT_FALSE(Menu().freeCoins);
        Menu().ClaimCoins();
        EXPECT_EQ(prefs.GetInt("cash"), c.cash + 2000);
    }
}

TEST_F(MenuPanelsTest, FreeCoinsOfferRequestsARewardedAd) {
    Press("MainPanel/OnShopBtnClick");
    EXPECT_TRUE(Active("ShopPanel"));
    EXPECT_TRUE(Press("ShopPanel/OpenFreeCoins"));
    services::AdsManager::Instance->NotshowApOpen = false;
    EXPECT_TRUE(Press("freeCoinsPanel/WatchVideo"));
    EXPECT_TRUE(Menu().freeCoins);
    EXPECT_TRUE(services::AdsManager::Instance->NotshowApOpen);
    // The test opens the reward popup itself instead of playing an ad to its end, so the claim is
    // checked apart from the ad's own flow.
    Find("rewardedCoinsPanel").SetActive(true);
    prefs.SetInt("cash", 10);
    EXPECT_TRUE(Press("rewardedCoinsPanel/ClaimCoins"));
    EXPECT_EQ(prefs.GetInt("cash"), 1010);
    EXPECT_FALSE(Active("rewardedCoinsPanel"));
}

TEST_F(MenuPanelsTest, RequesterFlagsAreInspectable) {
    auto& inspector = engine::Inspector::Get();
    Menu().freeLevel = true;
    Menu().freeCarAd = true;
    EXPECT_EQ(inspector.Read("MenuManager.freeLevel"), engine::InspectValue{true});
    EXPECT_EQ(inspector.Read("MenuManager.freeCarAd"), engine::InspectValue{true});
    // The two flags left alone must still read false, which catches a name bound to the wrong
    // field.
    EXPECT_EQ(inspector.Read("MenuManager.freeCoins"), engine::InspectValue{false});
    EXPECT_EQ(inspector.Read("MenuManager.freeLevelDriving"), engine::InspectValue{false});
}

TEST_F(MenuPanelsTest, CashLabelsFollowTheStoreEachFrame) {
    prefs.SetInt("cash", 4321);
    Step();
    // With no labels the loop below would pass without checking anything.
    ASSERT_FALSE(Menu().CashTxt.empty());
    for (const auto& label : Menu().CashTxt) EXPECT_EQ(label->text, "4321");
}

// The two calls come without a frame between them and both must be logged. The "sound" key works
// inverted: 1 mutes, so neither a direct call nor a button press adds a click after it is set.
TEST_F(MenuPanelsTest, ClickPlaysOnlyWhileSoundIsOn) {
    engine::AudioListener::Get().recording()->Clear();
    Menu().BtnClickSound();
    Menu().BtnClickSound();
    EXPECT_EQ(ClicksHeard(), 2) << "clicks overlap";
    prefs.SetInt("sound", 1);
    Menu().BtnClickSound();
    Press("MainPanel/OnShopBtnClick");
    EXPECT_EQ(ClicksHeard(), 2);
}

TEST_F(MenuPanelsTest, RateAndLinksLeaveTheAppWithoutAnAppOpenAdOnReturn) {
    auto& app = engine::Application::Get();
    auto& ads = *services::AdsManager::Instance;
    ads.NotshowApOpen = false;
    EXPECT_TRUE(Press("MainPanel/RateUs"));
    EXPECT_EQ(app.openedUrls().back(), services::DeploySettings::Current().storePagePrefix + app.identifier);
    EXPECT_TRUE(ads.NotshowApOpen);
    const auto& links = services::DeploySettings::Current().links;
    ASSERT_FALSE(links.empty());
    for (const auto& [name, address] : links) {
        // Cleared before each press, so a true afterwards comes from this link and not from the
        // one before.
        ads.NotshowApOpen = false;
        EXPECT_TRUE(Press("MainPanel/OpenLink:" + name));
        EXPECT_EQ(app.openedUrls().back(), address);
        EXPECT_TRUE(ads.NotshowApOpen);
    }
}

// Rate us and every link start the system's opener; when it cannot be
// started, or it ends finding no browser, the player is told briefly
// instead of nothing happening.
TEST_F(MenuPanelsTest, ALinkThatCannotOpenSaysSo) {
    auto& app = engine::Application::Get();
    // Makes the application really start the command in urlOpener, so the cases below can choose
    // how it ends.
    app.startsUrlOpener = true;
    std::vector<std::string> buttons = {"MainPanel/RateUs"};
    for (const auto& [name, address] : services::DeploySettings::Current().links)
        buttons.push_back("MainPanel/OpenLink:" + name);
    // The first command does not exist and cannot be started. The other two are standard Unix
    // commands: "false" starts but ends with a failure code, "true" ends with success and must
    // bring no notice.
    const struct {
        const char* opener;
        bool told;
    } cases[] = {{"/nonexistent/busline-url-opener", true}, {"false", true}, {"true", false}};
    auto& notice = Find("LinkNotice/Card");
    for (const auto& c : cases) {
        app.urlOpener = c.opener;
        for (const auto& button : buttons) {
            SCOPED_TRACE(std::string(c.opener) + " " + button);
            EXPECT_TRUE(Press(button));
            // The opener runs apart from the game: a frame at a time until it has had time to end.
            for (int frame = 0; frame < kOpenerFrames && !notice.activeSelf(); ++frame) {
                // The opener is a separate process and needs real time to end, which stepping
                // frames alone does not promise.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                Step();
            }
            EXPECT_EQ(notice.activeSelf(), c.told);
            if (c.told) {
                EXPECT_EQ(Find("LinkNotice/Card/Text").GetComponent<engine::Text>()->text,
                          MenuManager::kLinkFailedNotice);
            }
            // Waiting just past the notice's lifetime also readies the next button: a notice still
            // up would end the wait loop at once and be taken for the new one.
            StepSeconds(shell::Notice::kSeconds + 0.1);
            EXPECT_FALSE(notice.activeSelf()) << "the notice goes by itself";
        }
    }
}

TEST_F(MenuPanelsTest, QuitPanelsYesQuits) {
    // On a fresh menu the main panel is up, so going back opens QuitPanel; that alone must not
    // request the quit.
    Menu().BackBtnFun();
    EXPECT_FALSE(engine::Application::Get().quitRequested());
    EXPECT_TRUE(Press("QuitPanel/OnQuitBtnClick"));
    EXPECT_TRUE(engine::Application::Get().quitRequested());
}

TEST_F(MenuPanelsTest, PlayLeadsThroughTheGarageToTheModes) {
    EXPECT_TRUE(Press("MainPanel/OnPlayBtnClick"));
    EXPECT_TRUE(Active("StorePanel"));
    EXPECT_FALSE(Active("MainPanel"));
    EXPECT_EQ(prefs.GetInt("currentPlayer"), 0);
    Step(3);
    EXPECT_TRUE(Press("StorePanel/OnStorePlayBtnClick"));
    // Comparing the whole set also proves that the garage closed when the modes opened.
    EXPECT_EQ(ShownPanels(), std::set<std::string>{"ModePanel"});
}

}  // namespace
