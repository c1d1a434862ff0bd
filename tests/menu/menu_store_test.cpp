/*
 * Checks the smaller menu parts: the six-vehicle store, the volume panels and the driving level
 * grid. The store is built inside a running menu because it uses the menu's canvas and its popup
 * for too few coins. The other parts are built by hand in an engine scene, with their references
 * set by the test. Preferences are the shared link: tests write keys, call a method or step a
 * frame, then check both the objects and the stored values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PrefsStore.h"
#include "engine/ui/Slider.h"
#include "menu/LevelsPanel1.h"
#include "menu/MainMenuScene.h"
#include "menu/PausePanel.h"
#include "menu/Setting_Script.h"
#include "menu/Store_Script.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using menu::Store_Script;

// The six-vehicle store, placed in a running menu as a screen would place it.
class SimpleStoreTest : public menu_testing::MenuFixture {
protected:
    // The menu must be running first, since the store is spawned under its Canvas. The store is
    // built inside the spawn callback, and the step lets it start before a test touches it.
    void SetUp() override {
        MenuFixture::SetUp();
        auto& scene = engine::SceneManager::Get().GetActiveScene();
        scene.Spawn("StoreHost", &Find("Canvas"),
                    [&](engine::GameObject& host) { store = &menu::MainMenuScene::BuildSimpleStore(scene, host); });
        Step();
    }
    // Gives -1 when no vehicle is shown. Should several be active, the highest index is returned.
    int Shown() {
        int shown = -1;
        for (int i = 0; i < static_cast<int>(store->players.size()); ++i)
            if (store->players[i]->activeSelf()) shown = i;
        return shown;
    }

    // Owned by the scene; the pointer is good only while that menu scene is loaded.
    Store_Script* store = nullptr;
};

TEST_F(SimpleStoreTest, SellsSixVehiclesAtTheirPrices) {
    EXPECT_EQ(Store_Script::instance.get(), store);
    // Stops the test here on a wrong count, so the loop below never indexes past the end.
    ASSERT_EQ(store->vehicles.size(), 6u);
    const std::pair<const char*, int> expected[] = {{"", 0},        {"car1", 2000},  {"car2", 5000},
                                                    {"car3", 7000}, {"car4", 10000}, {"car5", 15000}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(store->vehicles[i].key, expected[i].first);
        EXPECT_EQ(store->vehicles[i].price, expected[i].second);
    }
}

// Index 5 is the last of six, so the step wraps to 0. The free vehicle counts as owned: it gets
// the start button and replaces the stored 3 at once.
TEST_F(SimpleStoreTest, NextFromTheLastVehicleSelectsTheFreeOne) {
    prefs.SetInt("currentPlayer", 3);
    store->num = 5;
    store->onNext();
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(store->num, 0);
    EXPECT_TRUE(store->startBtn->activeSelf());
    EXPECT_FALSE(store->buyBtn->activeSelf());
    EXPECT_FALSE(store->WatchVideoBtn->activeSelf());
    EXPECT_EQ(prefs.GetInt("currentPlayer"), 0);
}

TEST_F(SimpleStoreTest, BrowsingToALockedVehicleOffersIt) {
    prefs.SetInt("currentPlayer", 2);
    store->num = 0;
    store->onNext();
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(store->price->text, "2000");
    EXPECT_TRUE(store->buyBtn->activeSelf());
    EXPECT_TRUE(store->WatchVideoBtn->activeSelf());
    EXPECT_FALSE(store->startBtn->activeSelf());
    // Looking at a locked vehicle must not select it, so the stored bus stays 2.
    EXPECT_EQ(prefs.GetInt("currentPlayer"), 2);
    // The first step back goes from 1 to 0, and the second wraps to 5.
    store->onPrev();
    store->onPrev();
    EXPECT_EQ(Shown(), 5);
    EXPECT_EQ(store->num, 5);
    EXPECT_EQ(store->price->text, "15000");
}

TEST_F(SimpleStoreTest, OwnedVehicleIsSelectedWhenShown) {
    // Ownership is kept under the vehicle's own key; with it set, browsing from 3 to 4 also makes
    // 4 the current bus.
    prefs.SetInt("car4", 1);
    store->num = 3;
    EXPECT_TRUE(Press("SimpleStore/onNext"));
    EXPECT_EQ(Shown(), 4);
    EXPECT_EQ(prefs.GetInt("currentPlayer"), 4);
    EXPECT_TRUE(store->startBtn->activeSelf());
}

TEST_F(SimpleStoreTest, PurchaseNeedsTheWholePrice) {
    struct Case {
        int cash;
        bool bought;
    };
    // One coin short is refused and the exact price leaves 0. The refused case has to come first:
    // the purchase writes "car3", and nothing here removes it, so the check that the key is absent
    // would fail afterwards.
    for (const auto& c : {Case{6999, false}, Case{7000, true}}) {
        prefs.SetInt("cash", c.cash);
        prefs.SetInt("currentPlayer", 0);
        store->num = 3;
        // Setting num directly does not redraw the store, so the button is shown by hand to make
        // its hiding after the purchase visible.
        store->buyBtn->SetActive(true);
        store->onPurchase();
        EXPECT_EQ(prefs.GetInt("cash"), c.bought ? 0 : c.cash);
        EXPECT_EQ(prefs.HasKey("car3"), c.bought);
        EXPECT_EQ(prefs.GetInt("currentPlayer"), c.bought ? 3 : 0);
        EXPECT_EQ(Menu().notEnoghCoinsPanel->activeSelf(), !c.bought);
        EXPECT_EQ(store->buyBtn->activeSelf(), !c.bought);
        // Closed again so that the next case starts without the popup a refusal opens.
        Menu().notEnoghCoinsPanel->SetActive(false);
    }
}

// Its price of 0 would pass any check of the coins, so the test makes sure that buying it changes
// no cash and opens no popup.
TEST_F(SimpleStoreTest, FreeVehicleIsNeverSold) {
    prefs.SetInt("cash", 100);
    store->num = 0;
    store->onPurchase();
    EXPECT_EQ(prefs.GetInt("cash"), 100);
    EXPECT_FALSE(Menu().notEnoghCoinsPanel->activeSelf());
}

TEST_F(SimpleStoreTest, InitLoadShowsTheStoredVehicle) {
    struct Case {
        int stored;
        int shown;
    };
    // A bus past this store's six shows the free vehicle and writes nothing.
    for (const auto& c : {Case{4, 4}, Case{0, 0}, Case{9, 0}, Case{-2, 0}}) {
        prefs.SetInt("currentPlayer", c.stored);
        store->InitLoad();
        EXPECT_EQ(Shown(), c.shown) << c.stored;
        EXPECT_EQ(store->num, c.shown) << c.stored;
        EXPECT_EQ(prefs.GetInt("currentPlayer"), c.stored);
        // Stepping back from a fallback to 0 must still land on a real vehicle, which shows that
        // num was left inside the table and not at 9 or -2.
        store->onPrev();
        EXPECT_GE(Shown(), 0);
    }
}

// Works without the menu scene: each test creates the objects and wires the references a scene
// builder would otherwise set.
class MenuComponentsTest : public testing_support::EngineFixture {
protected:
    engine::PrefsStore& prefs = engine::PrefsStore::Get();

    engine::Slider& MakeSlider(const std::string& name, engine::GameObject& parent, float value) {
        auto& slider = Create(name, &parent).AddComponent<engine::Slider>();
        slider.SetValue(value);
        return slider;
    }
};

// The slider's value reaches the listener on a frame step. The missing key shows that this
// component, unlike PausePanel, leaves the preferences alone.
TEST_F(MenuComponentsTest, SettingScriptDrivesTheMasterVolumeAndStoresNothing) {
    auto& root = Create("Settings");
    auto& sound = MakeSlider("Sound", root, 0.4f);
    root.AddComponent<menu::Setting_Script>().Sound = &sound;
    Step();
    EXPECT_FLOAT_EQ(engine::AudioListener::Get().volume(), 0.4f);
    sound.SetValue(0.1f);
    Step();
    EXPECT_FLOAT_EQ(engine::AudioListener::Get().volume(), 0.1f);
    EXPECT_FALSE(prefs.HasKey("volume"));
}

TEST_F(MenuComponentsTest, PausePanelStoresTheVolumesOnlyWhileUp) {
    auto& panel = Create("PausePanel");
    auto& pause = panel.AddComponent<menu::PausePanel>();
    pause.vol = &MakeSlider("vol", panel, 0.3f);
    pause.musicSlider = &MakeSlider("musicSlider", panel, 0.6f);
    auto& music = Create("music").AddComponent<engine::AudioSource>();
    auto& background = Create("bg").AddComponent<engine::AudioSource>();
    pause.musicSource = &music;
    pause.bg_source = &background;
    // Hidden before the first step, so the panel has had no frame in which to store its sliders'
    // values.
    panel.SetActive(false);
    Step();
    EXPECT_FALSE(prefs.HasKey("volume"));
    EXPECT_FALSE(prefs.HasKey("music"));
    panel.SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.3f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("music"), 0.6f);
    EXPECT_FLOAT_EQ(engine::AudioListener::Get().volume(), 0.3f);
    EXPECT_FLOAT_EQ(music.volume, 0.6f);
    // The one music slider drives both sources.
    EXPECT_FLOAT_EQ(background.volume, 0.6f);
    panel.SetActive(false);
    // The slider still moves while the panel is hidden, but the stored 0.3 must stay.
    pause.vol->SetValue(0.9f);
    Step();
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.3f);
}

class LevelsPanel1Test : public MenuComponentsTest {
protected:
    // Built whole before it is first enabled, as a scene builder does.
    void Build(int buttons) {
        // The callback fills both lists before the grid is enabled, so enabling already finds
        // every button. A button and its lock share the same index, which is the level number.
        scene().Spawn("LevelsPanel1", nullptr, [&](engine::GameObject& root) {
            grid = &root.AddComponent<menu::LevelsPanel1>();
            for (int i = 0; i < buttons; ++i) {
                auto& button = Create("SelectLevel_Driving:" + std::to_string(i), &root).AddComponent<engine::Button>();
                grid->levels2.push_back(&button);
                grid->lockedImg2.push_back(&Create("lock", &button.gameObject()));
            }
            grid->nextBtn = &Create("next", &root).AddComponent<engine::Button>();
        });
        // Enabling closes every level, and the following frame opens the ones progress allows.
        Step();
    }
    int Pressable() {
        int count = 0;
        for (const auto& b : grid->levels2) count += b->interactable ? 1 : 0;
        return count;
    }
    int Locked() {
        int count = 0;
        for (const auto& lock : grid->lockedImg2) count += lock->activeSelf() ? 1 : 0;
        return count;
    }

    menu::LevelsPanel1* grid = nullptr;
};

// Progress p opens p + 1 levels, kept between 1 and the number of buttons: 2 opens 3, 19 and 400
// open all 5, and -1 still opens the first. Each level that is not open must show its lock.
TEST_F(LevelsPanel1Test, OpensExactlyTheOpenLevels) {
    struct Case {
        int progress;
        int open;
    };
    for (const auto& c : {Case{2, 3}, Case{0, 1}, Case{19, 5}, Case{400, 5}, Case{-1, 1}}) {
        prefs.SetInt("levels2", c.progress);
        Build(5);
        EXPECT_EQ(menu::LevelsPanel1::instance.get(), grid);
        EXPECT_EQ(Pressable(), c.open) << c.progress;
        EXPECT_EQ(Locked(), 5 - c.open) << c.progress;
        EXPECT_FALSE(grid->nextBtn->interactable);
        // Switching the grid off and on without a step shows the moment between enabling and the
        // next frame, when no level can be pressed.
        grid->gameObject().SetActive(false);
        grid->gameObject().SetActive(true);
        EXPECT_EQ(Pressable(), 0) << "enabling closes every level until the next frame";
        // The old grid is removed and a frame stepped before the next Build, so the instance check
        // there sees the new grid and not this one.
        scene().Destroy(grid->gameObject());
        Step();
    }
}

}  // namespace
