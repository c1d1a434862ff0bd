/*
 * Drives the garage of the main menu through its buttons and handlers and checks what the player
 * sees against what the preferences store. Two values have to be kept apart: the static
 * currentItemIndex is the bus on show, while the stored "currentPlayer" is the bus selected for
 * play and follows only to an owned one. Ownership is a "Car N" key, which the tests write
 * directly or earn by a purchase or an ad. Expected prices and ratings come from a bus table that
 * the fixture loads for itself. Preferences that the menu reads at creation are set before
 * ReloadMenu.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>
#include <string>

#include "engine/vehicle/BusTable.h"
#include "services/AdsManager.h"
#include "tests/menu/MenuFixture.h"

namespace {

using menu::MenuManager;

// Fifteen thumbnails have fourteen gaps between them, so one step back on the 0 to 1 strip is
// 1/14, about 0.0714.
constexpr float kPrevStep = 1.0f / 14;

class MenuGarageTest : public menu_testing::MenuFixture {
protected:
    // The base fixture is set up first. The size check is fatal, so no test body runs with a short
    // table, and the loops up to 15 can index buses freely.
    void SetUp() override {
        MenuFixture::SetUp();
        std::string error;
        buses = engine::BusTable::Load(engine::BusTable::DefaultFile(), error);
        ASSERT_EQ(buses.size(), 15u) << error;
    }
    void OpenGarage() {
        Menu().OnGarageBtnClick();
        StepSeconds(0.5);
    }
    // The first bus with a price, and its index.
    int FirstPricedBus() const {
        // The tests use the result as an index straight away, so they need at least one bus with a
        // price in the table.
        for (int i = 0; i < static_cast<int>(buses.size()); ++i)
            if (buses[i].price > 0) return i;
        return -1;
    }
    float Strip() { return Menu().car_thumbnail->value(); }
    menu::Cars& Car(int i) { return Menu().carInfo.at(i); }
    bool ModeShown(int i) { return Car(i).carModel->activeSelf(); }
    // A sorted copy, so two snapshots of the store compare equal whatever order the keys come in.
    // It holds names only; a changed value under an old key does not show.
    std::set<std::string> Keys() {
        const auto keys = prefs.Keys();
        return {keys.begin(), keys.end()};
    }

    std::vector<engine::BusSpec> buses;
};

TEST_F(MenuGarageTest, GarageHoldsTheBusTable) {
    ASSERT_EQ(Menu().carInfo.size(), buses.size());
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(Car(i).price, buses[i].price) << i;
        EXPECT_FLOAT_EQ(Car(i).power, buses[i].power) << i;
        // Comparing addresses proves that the object found by name is the very one the car entry
        // draws on, not a lookalike.
        EXPECT_EQ(&Find("CarButtonThumbnails:" + std::to_string(i)), &Car(i).button_sprite->gameObject()) << i;
    }
    for (const char* look : {"car_blank_set", "car_decal_set", "car_wrap_set"})
        EXPECT_NO_THROW(Find(std::string("StorePanel/LooksPanel/") + look)) << look;
}

TEST_F(MenuGarageTest, FirstOpeningWritesOnlyTheFreeBusesKeys) {
    // The difference between two snapshots gives the keys that the first opening adds. Each free
    // bus must gain its key, "currentPlayer" may appear, and a key for a priced bus would hand it
    // out unpaid.
    const auto before = Keys();
    EXPECT_TRUE(Press("MainPanel/OnGarageBtnClick"));
    std::set<std::string> written;
    for (const auto& key : Keys())
        if (!before.contains(key)) written.insert(key);
    std::set<std::string> allowed = {"currentPlayer"};
    for (int i = 0; i < 15; ++i)
        if (buses[i].price == 0) {
            allowed.insert("Car " + std::to_string(i));
            EXPECT_TRUE(written.contains("Car " + std::to_string(i))) << i;
        }
    for (const auto& key : written) EXPECT_TRUE(allowed.contains(key)) << key;
    EXPECT_EQ(prefs.GetInt("currentPlayer"), 0);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(Car(i).lockImg->activeSelf(), buses[i].price != 0) << i;
}

TEST_F(MenuGarageTest, OwnedBusShowsItsModelSelectedCaptionAndStart) {
    OpenGarage();
    EXPECT_TRUE(ModeShown(0));
    for (int i = 1; i < 15; ++i) EXPECT_FALSE(ModeShown(i)) << i;
    EXPECT_EQ(Car(0).detailsTabTxt->text, "SELECTED");
    // The caption separates three states: "SELECTED" for the stored bus, "SELECT" for one that can
    // be chosen, and "LOCKED" for one not yet owned.
    EXPECT_EQ(Car(1).detailsTabTxt->text, "SELECT");
    EXPECT_EQ(Car(0).button_sprite->sprite, Menu().selected_car);
    EXPECT_EQ(Car(1).button_sprite->sprite, Menu().not_selected_car);
    EXPECT_TRUE(Active("StorePanel/OnStorePlayBtnClick"));
    EXPECT_FALSE(Menu().buyBtn->activeSelf());
    EXPECT_FALSE(Menu().watchVideoBtn->activeSelf());
    EXPECT_FLOAT_EQ(Menu().handling->fillAmount(), buses[0].handling);
    EXPECT_FLOAT_EQ(Menu().grip->fillAmount(), buses[0].grip);
}

TEST_F(MenuGarageTest, LockedBusShowsItsPriceAndLeavesTheSelection) {
    const int bus = FirstPricedBus();
    OpenGarage();
    // The thumbnail handler moves the view to the locked bus. The last two checks hold the split:
    // currentItemIndex becomes the new bus while the stored selection stays at 0.
    Menu().CarButtonThumbnails(bus);
    StepSeconds(0.5);
    EXPECT_EQ(Car(bus).detailsTabTxt->text, "LOCKED");
    EXPECT_EQ(Menu().carPrice->text, std::to_string(buses[bus].price));
    EXPECT_TRUE(Menu().buyBtn->activeSelf());
    EXPECT_TRUE(Menu().watchVideoBtn->activeSelf());
    EXPECT_FALSE(Menu().startBtn->activeSelf());
    EXPECT_TRUE(Car(bus).lockImg->activeSelf());
    EXPECT_TRUE(ModeShown(bus));
    EXPECT_FALSE(ModeShown(0));
    EXPECT_FLOAT_EQ(Menu().power->fillAmount(), buses[bus].power);
    EXPECT_EQ(prefs.GetInt("currentPlayer"), 0);
    EXPECT_EQ(MenuManager::currentItemIndex, bus);
}

TEST_F(MenuGarageTest, BuyingNeedsTheWholePrice) {
    const int bus = FirstPricedBus();
    const int price = buses[bus].price;
    struct Case {
        int cash;
        bool bought;
    };
    // The order matters: both cases share one store, and the second leaves the bus owned, so the
    // refusal at one coin short has to run first.
    for (const auto& c : {Case{price - 1, false}, Case{price, true}}) {
        prefs.SetInt("cash", c.cash);
        OpenGarage();
        Menu().CarButtonThumbnails(bus);
        StepSeconds(0.5);
        // Taken after browsing to the bus, so a difference later on can come only from the attempt
        // to buy.
        const auto before = Keys();
        EXPECT_TRUE(Press("StorePanel/BuyAnItem"));
        EXPECT_EQ(Menu().buyConfirmPanel->activeSelf(), c.bought) << "asks first only when the coins cover it";
        EXPECT_EQ(prefs.GetInt("cash"), c.cash) << "nothing is spent before the answer";
        if (c.bought) {
            // The cash equals the price in this case, hence the 0 coins left in the message.
            EXPECT_EQ(Menu().buyConfirmMessage->text,
                      fmt::format("Buy this bus for {} coins?\nYou will have 0 coins left.", price));
            EXPECT_TRUE(Press("buyConfirmPanel/ConfirmBuy"));
            EXPECT_FALSE(Menu().buyConfirmPanel->activeSelf());
        }
        StepSeconds(0.1);
        EXPECT_EQ(Menu().notEnoghCoinsPanel->activeSelf(), !c.bought) << c.cash;
        EXPECT_EQ(prefs.GetInt("cash"), c.bought ? 0 : c.cash) << c.cash;
        EXPECT_EQ(prefs.HasKey("Car " + std::to_string(bus)), c.bought) << c.cash;
        EXPECT_EQ(prefs.GetInt("currentPlayer"), c.bought ? bus : 0) << c.cash;
        if (!c.bought) {
            EXPECT_EQ(Keys(), before);
        }
        EXPECT_EQ(Car(bus).detailsTabTxt->text, c.bought ? "SELECTED" : "LOCKED") << c.cash;
        // Closed by hand so that the panel opened by the refused case is not still up when the
        // second case expects it hidden.
        Menu().notEnoghCoinsPanel->SetActive(false);
    }
}

TEST_F(MenuGarageTest, SecondPressBeforeTheButtonGoesPaysOnce) {
    const int bus = FirstPricedBus();
    // Twice the price, so a second payment would be affordable and would show up as a balance of
    // 0.
    prefs.SetInt("cash", buses[bus].price * 2);
    OpenGarage();
    Menu().CarButtonThumbnails(bus);
    StepSeconds(0.5);
    EXPECT_TRUE(Press("StorePanel/BuyAnItem"));
    EXPECT_TRUE(Press("buyConfirmPanel/ConfirmBuy"));
    Step();
    // The results of these two presses are ignored, because the buttons may or may not still
    // answer one step after the purchase. What counts is the balance: one price spent, one left.
    Press("StorePanel/BuyAnItem");
    Press("buyConfirmPanel/ConfirmBuy");
    StepSeconds(0.1);
    EXPECT_EQ(prefs.GetInt("cash"), buses[bus].price);
}

TEST_F(MenuGarageTest, CancellingThePurchaseSpendsNothing) {
    const int bus = FirstPricedBus();
    // The 250 extra coins make the purchase possible, so only the cancelled dialog can be the
    // reason that nothing is spent.
    prefs.SetInt("cash", buses[bus].price + 250);
    OpenGarage();
    Menu().CarButtonThumbnails(bus);
    StepSeconds(0.5);
    const auto before = Keys();
    EXPECT_TRUE(Press("StorePanel/BuyAnItem"));
    EXPECT_EQ(Menu().buyConfirmMessage->text,
              fmt::format("Buy this bus for {} coins?\nYou will have 250 coins left.", buses[bus].price));
    EXPECT_TRUE(Press("buyConfirmPanel/Close"));
    StepSeconds(0.1);
    EXPECT_FALSE(Menu().buyConfirmPanel->activeSelf());
    EXPECT_EQ(prefs.GetInt("cash"), buses[bus].price + 250);
    EXPECT_EQ(Keys(), before);
    EXPECT_FALSE(Car(bus).isUnlocked);
}

TEST_F(MenuGarageTest, BrowsingWrapsWithTheStrip) {
    // The strip is checked right after the press and again 0.3 seconds later, because the menu's
    // own updates must not drag it away from where the press put it.
    struct Case {
        const char* op;
        int from;
        float stripBefore;
        int to;
        float stripAfter;
        float stripLater;
    };
    // Next adds 0.07 and stops at the end: 0.2 becomes 0.27, and 0.96 becomes 1.0 rather than
    // 1.03. It returns to 0 when the bus wraps from 14 or when the strip already stands at 1.0.
    // Previous jumps to 1.0 only from a strip at 0; from 0.3 it takes a plain step to about
    // 0.2286, even as the bus wraps from 0 to 14.
    const Case cases[] = {
        {"next", 14, 0.95f, 0, 0.0f, 0.0f},
        {"next", 14, 0.995f, 0, 0.0f, 0.0f},
        {"next", 3, 0.2f, 4, 0.27f, 0.27f},
        {"next", 3, 0.96f, 4, 1.0f, 1.0f},
        {"next", 5, 1.0f, 6, 0.0f, 0.0f},
        {"prev", 0, 0.0f, 14, 1.0f, 1.0f},
        {"prev", 0, 0.3f, 14, 0.3f - kPrevStep, 0.3f - kPrevStep},
        {"prev", 5, 0.5f, 4, 0.5f - kPrevStep, 0.5f - kPrevStep},
    };
    OpenGarage();
    for (const auto& c : cases) {
        // Bus and strip are both forced, so each row starts from its own state and not from where
        // the row before ended.
        MenuManager::currentItemIndex = c.from;
        Menu().car_thumbnail->SetValue(c.stripBefore);
        EXPECT_TRUE(Press(std::string("StorePanel/") + (std::string(c.op) == "next" ? "ChangeNext" : "ChangePrev")));
        EXPECT_EQ(MenuManager::currentItemIndex, c.to) << c.op << c.from;
        EXPECT_NEAR(Strip(), c.stripAfter, 1e-5) << c.op << c.from << " " << c.stripBefore;
        StepSeconds(0.3);
        EXPECT_NEAR(Strip(), c.stripLater, 1e-5) << c.op << c.from << " " << c.stripBefore;
        EXPECT_TRUE(ModeShown(c.to));
        EXPECT_FALSE(ModeShown(c.from));
    }
}

TEST_F(MenuGarageTest, BrowsingSelectsOnlyOwnedBuses) {
    // Stepping back from bus 0 wraps to 14, which this key makes owned, so the selection follows.
    // One more step reaches 13, which is locked, and the selection stays at 14.
    prefs.SetInt("Car 14", 1);
    OpenGarage();
    Menu().ChangePrev();
    EXPECT_EQ(prefs.GetInt("currentPlayer"), 14);
    Menu().ChangePrev();
    EXPECT_EQ(MenuManager::currentItemIndex, 13);
    EXPECT_EQ(prefs.GetInt("currentPlayer"), 14);
}

// PLAY stores the bus on show only when it is owned: browsing to a locked
// bus, going back and pressing PLAY keeps the last owned one, and the garage
// opens on it with START, now and at the next launch.
TEST_F(MenuGarageTest, PlayAfterBrowsingToALockedBusKeepsTheOwnedOne) {
    prefs.SetInt("Car 14", 1);
    OpenGarage();
    Menu().ChangePrev();
    Menu().ChangePrev();
    ASSERT_EQ(MenuManager::currentItemIndex, 13);
    Menu().BackBtnFun();
    StepSeconds(0.5);
    EXPECT_TRUE(Press("MainPanel/OnPlayBtnClick"));
    StepSeconds(0.5);
    EXPECT_EQ(prefs.GetInt("currentPlayer"), 14);
    // Building the menu again from the same preferences stands for the next launch.
    ReloadMenu();
    OpenGarage();
    EXPECT_EQ(MenuManager::currentItemIndex, 14);
    EXPECT_TRUE(Menu().startBtn->activeSelf());
    EXPECT_FALSE(Menu().buyBtn->activeSelf());
}

TEST_F(MenuGarageTest, StripFollowsTheStoredBus) {
    struct Case {
        int stored;
        float atStart;
        float later;
    };
    // The first value is read before any step and the second after 0.3 seconds of updates. Bus 14
    // starts at 0.95 and settles at 1.0, and bus 1 goes from 0 to 0.1, while 13 holds 0.9 and 6
    // stays at 0.
    const Case cases[] = {{13, 0.9f, 0.9f}, {14, 0.95f, 1.0f}, {1, 0.0f, 0.1f}, {0, 0.0f, 0.0f}, {6, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        prefs.SetInt("currentPlayer", c.stored);
        ReloadMenu();
        EXPECT_FLOAT_EQ(Strip(), c.atStart) << c.stored;
        StepSeconds(0.3);
        EXPECT_FLOAT_EQ(Strip(), c.later) << c.stored;
    }
}

TEST_F(MenuGarageTest, FreeBusAdRequestAndItsUnlock) {
    const int bus = FirstPricedBus();
    prefs.SetInt("cash", 5);
    OpenGarage();
    Menu().CarButtonThumbnails(bus);
    StepSeconds(0.5);
    // Cleared first, so the true value checked below can come only from the press.
    services::AdsManager::Instance->NotshowApOpen = false;
    EXPECT_TRUE(Press("StorePanel/FreeCarAd"));
    EXPECT_TRUE(Menu().freeCarAd);
    EXPECT_TRUE(services::AdsManager::Instance->NotshowApOpen);
    // Called by hand while freeCarAd is set, so the unlock does not depend on an ad being ready.
    // The 5 coins must still be there afterwards, as this way of getting a bus costs nothing.
    Menu().UpdateUI();
    StepSeconds(1.5);  // past the ad, if one was ready
    EXPECT_EQ(prefs.GetInt("Car " + std::to_string(bus)), 1);
    EXPECT_EQ(prefs.GetInt("currentPlayer"), bus);
    EXPECT_EQ(prefs.GetInt("cash"), 5);
    EXPECT_EQ(Car(bus).detailsTabTxt->text, "SELECTED");
}

TEST_F(MenuGarageTest, MenuCreationShowsOnlyTheCurrentModel) {
    prefs.SetInt("Car 3", 1);
    prefs.SetInt("currentPlayer", 3);
    ReloadMenu();
    // No model is active straight after creation; the current one appears once the menu has been
    // stepped.
    for (int i = 0; i < 15; ++i) EXPECT_FALSE(ModeShown(i)) << i;
    StepSeconds(0.3);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(ModeShown(i), i == 3) << i;
}

// A stored bus outside the table is never indexed and never written back.
TEST_F(MenuGarageTest, StoredBusOutsideTheTable) {
    // 15 is the first index past the table, 99 lies far beyond it and -3 below it.
    for (const int stored : {99, 15, -3}) {
        prefs.SetInt("currentPlayer", stored);
        ReloadMenu();
        EXPECT_TRUE(Press("MainPanel/OnPlayBtnClick"));
        StepSeconds(0.5);
        EXPECT_TRUE(Active("StorePanel"));
        EXPECT_EQ(prefs.GetInt("currentPlayer"), stored);
        EXPECT_FALSE(Menu().startBtn->activeSelf());
        EXPECT_FALSE(Menu().buyBtn->activeSelf());
        for (int i = 0; i < 15; ++i) EXPECT_FALSE(ModeShown(i)) << stored << " " << i;
        // Each handler runs while the stored bus is invalid; none may buy, select or replace it.
        Menu().BuyAnItem();
        Menu().UpdateUI();
        Menu().CarButtonThumbnails(stored);
        EXPECT_EQ(prefs.GetInt("currentPlayer"), stored);
    }
    // The loop ends on -3, where adding one would give -2; browsing has to come back into the
    // table at bus 0, which is free and so gets selected.
    Menu().ChangeNext();
    EXPECT_EQ(MenuManager::currentItemIndex, 0);
    EXPECT_EQ(prefs.GetInt("currentPlayer"), 0);
    // Taking one from 40 would give 39, still outside, so going back has to land on the last bus,
    // 14.
    MenuManager::currentItemIndex = 40;
    Menu().ChangePrev();
    EXPECT_EQ(MenuManager::currentItemIndex, 14);
}

}  // namespace
