/*
 * Plays the whole game to check that a bus's decal, wrap or plain paint is previewed, unlocked by
 * a rewarded ad, saved, and worn in the menu and both gameplay scenes. The tests press buttons and
 * run simulated ads, then compare the record in MyData.txt, the shared Customization::data and the
 * texture on the bus. Menu start reads the file into the shared record, so tests that load a
 * gameplay scene directly with a new record set both by hand.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "driving/Gameplay.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/SceneManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/vehicle/BusModel.h"
#include "engine/vehicle/Vehicle.h"
#include "menu/CarCustom.h"
#include "menu/ChangerCar.h"
#include "menu/Customization.h"
#include "menu/DataManager.h"
#include "menu/MenuManager.h"
#include "parking/GamePlay_Manager.h"
#include "services/AdsManager.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::AdKind;
using menu::CarCustom;
using menu::CarData;
using menu::Customization;
using menu::MenuManager;

// Must equal the number of buses in the game's own table, since whole records written by the game
// are compared with Initial(kBuses). kBus is an index from zero, so bus 2 is the third entry of
// each list.
constexpr std::size_t kBuses = 15;
constexpr int kBus = 2;

// The folder the game below keeps its files in; made before the game starts.
struct DataFolder {
    // As a base listed ahead of GameFixture, this is built first and destroyed last. A member of
    // the test class would not exist yet when its path is passed to GameFixture's constructor.
    testing_support::TempFolder folder{"looks"};
};

// The whole game with a data folder of its own, so the looks' file is real.
class CustomizationTest : protected DataFolder, public testing_support::GameFixture {
protected:
    CustomizationTest() : GameFixture(Options(folder.path())) {}
    // Static because it runs while the bases are still being built, before there is a fixture to
    // call it on.
    static app::GameOptions Options(const fs::path& data) {
        app::GameOptions options;
        options.dataDir = data;
        return options;
    }

    engine::AdMediation& sdk = engine::AdMediation::Get();

    // The menu's session state is reset through the class, not an instance, so that it does not
    // carry over into the next test.
    void TearDown() override { MenuManager::ResetSession(); }

    fs::path SaveFile() const { return folder.path() / "SaveData" / "MyData.txt"; }
    std::string Saved() const { return engine::ReadWholeFile(SaveFile()).value_or("<missing>"); }
    // A file that is missing or can't be parsed gives a record with empty lists, which equals no
    // record of fifteen buses.
    CarData SavedRecord() const { return menu::DataManager::Parse(Saved()).value_or(CarData{}); }
    void Write(const CarData& record) {
        ASSERT_TRUE(engine::WriteFileAtomically(SaveFile(), menu::DataManager::Serialize(record)));
    }

    // Fill and prefs are set before the menu starts, so it opens on this bus. For bus 2 that is
    // "Car 2" = 1 and "currentPlayer" = 2. Rewarded ads keep their fill, as several tests watch
    // one.
    void StartMenuOn(int bus) {
        sdk.SetFill(AdKind::Interstitial, false);
        sdk.SetFill(AdKind::AppOpen, false);
        engine::PrefsStore::Get().SetInt("Car " + std::to_string(bus), 1);
        engine::PrefsStore::Get().SetInt("currentPlayer", bus);
        RunUntilScene("MainMenu");
    }
    void OpenGarage() {
        // A failed ASSERT in a helper leaves only the helper; the test that called it goes on with
        // the failure recorded.
        ASSERT_TRUE(Press("MainPanel/OnGarageBtnClick"));
        StepSeconds(0.5);
    }
    void WaitForRewardedAd() {
        const auto& unit = services::AdsManager::Instance->Rewarded_AdUnitId;
        // The limit of 600 frames turns an ad that never loads into a failure instead of an
        // endless loop.
        for (int frame = 0; frame < 600 && !sdk.IsRewardedAdReady(unit); ++frame) Step();
        ASSERT_TRUE(sdk.IsRewardedAdReady(unit));
    }
    void WatchToTheEnd() {
        ASSERT_EQ(sdk.showing(), AdKind::Rewarded);
        // Runs a little past the ad's length, so that it has closed and its reward has been
        // handled before the caller looks at the results.
        StepSeconds(engine::AdMediation::kAdSeconds + 0.2);
        ASSERT_FALSE(sdk.showing().has_value());
    }

    static const menu::Carinfo& Looks(int bus) { return *CarCustom::Get().info(bus); }
    // Reads the look from the bus's entry in the CarCustom table, while PlayerBodyTexture reads it
    // from the vehicle in the scene.
    static std::shared_ptr<const engine::Texture> Worn(int bus) { return Looks(bus).car_body_mat->mainTexture; }
    // What the active player bus's body is drawn with.
    static std::shared_ptr<const engine::Texture> PlayerBodyTexture() {
        auto* player = engine::Vehicle::ActivePlayer();
        // With no player or no body the result is null, so a comparison with a look's texture
        // fails instead of crashing.
        if (!player) return nullptr;
        auto* body = player->gameObject().Find(engine::BusModel::kBodyName);
        return body ? body->GetComponent<engine::MeshRenderer>()->drawnMaterial().mainTexture : nullptr;
    }
};

TEST_F(CustomizationTest, FreshInstallWritesTheInitialRecordAndTheNextStartReadsIt) {
    StartMenuOn(kBus);
    EXPECT_EQ(SavedRecord(), CarData::Initial(kBuses));
    EXPECT_EQ(Worn(kBus), Looks(kBus).blank_mat);

    CarData record = CarData::Initial(kBuses);
    record.car_wrap[kBus] = true;
    record.car_state[kBus] = CarData::kWrapState;
    Write(record);
    // Loading the menu again stands for the next start: it must read the record just written, put
    // the wrap on, and leave the file as it was.
    engine::SceneManager::Get().LoadScene("MainMenu");
    Step(2);
    EXPECT_EQ(Customization::data, record);
    EXPECT_EQ(Worn(kBus), Looks(kBus).wrap_mat) << "the saved look is put on at menu start";
    EXPECT_EQ(SavedRecord(), record);
}

TEST_F(CustomizationTest, LockedDecalPreviewsWithoutSavingAndTheBackChainRestoresThePaint) {
    StartMenuOn(kBus);
    OpenGarage();
    // The raw text is kept, not the parsed record, so any rewrite that changes the file during the
    // preview or on the way back is noticed.
    const std::string before = Saved();
    ASSERT_TRUE(Press("LooksPanel/car_decal_set"));
    EXPECT_EQ(Worn(kBus), Looks(kBus).Decal_mat);
    EXPECT_EQ(Saved(), before);
    EXPECT_TRUE(Active("LooksPanel/watch_ad:decal"));
    EXPECT_FALSE(Active("LooksPanel/_equpied_btn"));

    ASSERT_TRUE(Press("StorePanel/BackBtnFun"));
    EXPECT_EQ(Worn(kBus), Looks(kBus).blank_mat);
    EXPECT_EQ(Saved(), before);
}

TEST_F(CustomizationTest, DecalRewardForBusTwoIsSavedAndWornInBothGameplayScenes) {
    StartMenuOn(kBus);
    OpenGarage();
    // The ad has to be ready before the watch button is pressed, as the flag and the ad are
    // checked right after.
    WaitForRewardedAd();
    ASSERT_TRUE(Press("LooksPanel/car_decal_set"));
    ASSERT_TRUE(Press("LooksPanel/watch_ad:decal"));
    // The flag marks the decal as the look the coming reward is for. It is up while the ad shows
    // and must be down once the reward is handled, or a later reward could unlock it again.
    EXPECT_TRUE(MenuManager::instance->decal);
    WatchToTheEnd();

    const CarData saved = SavedRecord();
    EXPECT_TRUE(saved.car_decal[kBus]);
    EXPECT_EQ(saved.car_state[kBus], CarData::kDecalState);
    EXPECT_FALSE(MenuManager::instance->decal);
    EXPECT_TRUE(Active("LooksPanel/_equpied_btn"));
    EXPECT_EQ(Find("car_decal_set/Badge").GetComponent<engine::Image>()->sprite, Customization::instace->selected_img);

    for (const char* scene : {"GamePlay", "GamePlay2"}) {
        SCOPED_TRACE(scene);
        engine::SceneManager::Get().LoadScene(scene);
        RunUntilScene(scene);
        EXPECT_EQ(PlayerBodyTexture(), Looks(kBus).Decal_mat);
    }
}

// In the driving scene, every look press sets the controller's flag; only a
// locked look asks for an ad, and only an unlocked one is kept.
TEST_F(CustomizationTest, DrivingSceneKeepsAnUnlockedWrapAndAsksAnAdForALockedOne) {
    StartMenuOn(kBus);
    WaitForRewardedAd();
    for (const bool unlocked : {true, false}) {
        SCOPED_TRACE(unlocked ? "unlocked" : "locked");
        CarData record = CarData::Initial(kBuses);
        record.car_wrap[kBus] = unlocked;
        Write(record);
        // The scene is loaded without going through the menu, so the shared record is set here to
        // agree with the file.
        Customization::data = record;
        engine::SceneManager::Get().LoadScene("GamePlay2");
        RunUntilScene("GamePlay2");
        ASSERT_TRUE(Find("pausePanel").GetComponent<menu::ChangerCar>());
        Find("pausePanel").SetActive(true);
        Step();
        EXPECT_EQ(Active("change_wrap/ad_label_wrap"), !unlocked);

        ASSERT_TRUE(Press("pausePanel/change_wrap"));
        EXPECT_TRUE(driving::Gameplay::instance->wrap);
        EXPECT_EQ(PlayerBodyTexture(), Looks(kBus).wrap_mat);
        EXPECT_EQ(sdk.showing().has_value(), !unlocked);
        // Both cases wear the wrap on the bus, but only the unlocked one reaches the file; the
        // locked one is a preview and the saved state stays paint.
        EXPECT_EQ(SavedRecord().car_state[kBus], unlocked ? CarData::kWrapState : CarData::kPaintState);
        // The outcome is set before the ad is finished, so closing it does not unlock the wrap.
        // Reward is put back afterwards, as the same sdk object serves the whole test.
        sdk.SetOutcome(engine::AdOutcome::NoReward);
        if (sdk.showing()) sdk.FinishShowing();
        sdk.SetOutcome(engine::AdOutcome::Reward);
    }
}

// The reward rows of both gameplay scenes route the look rewards to ChangerCar directly.
TEST_F(CustomizationTest, GameplayRewardUnlocksKeepsAndClearsTheFlag) {
    StartMenuOn(kBus);
    const struct {
        const char* scene;
        // A function rather than a pointer, because each scene's instance exists only once that
        // scene is loaded; the flag is looked up anew at each use.
        std::function<bool&()> flag;
        const char* panel;
    } cases[] = {
        {"GamePlay", []() -> bool& { return parking::GamePlay_Manager::Instance->decal; }, "PausePanel"},
        {"GamePlay2", []() -> bool& { return driving::Gameplay::instance->decal; }, "pausePanel"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.scene);
        Write(CarData::Initial(kBuses));
        engine::SceneManager::Get().LoadScene(test.scene);
        RunUntilScene(test.scene);
        // The first case leaves the decal unlocked in the shared record; without this reset the
        // second would begin with it already unlocked.
        Customization::data = CarData::Initial(kBuses);
        Find(test.panel).SetActive(true);
        Step();
        // No ad is shown: the flag is raised by hand and the reward handler called directly, which
        // leaves just the routing from flag to unlocked look under test.
        test.flag() = true;
        services::AdsManager::Instance->OnRewardedVideoComplete();
        EXPECT_FALSE(test.flag());
        EXPECT_TRUE(SavedRecord().car_decal[kBus]);
        EXPECT_EQ(SavedRecord().car_state[kBus], CarData::kDecalState);
        EXPECT_FALSE(Active("change_decal/ad_label_decal"));
        EXPECT_EQ(Find("change_decal/Badge").GetComponent<engine::Image>()->sprite,
                  menu::ChangerCar::instance->selected_img);
    }
}

// Paint is chosen as "blank" between the operations but always kept as "".
TEST_F(CustomizationTest, BlankIsNeverStored) {
    CarData record = CarData::Initial(kBuses);
    // With both looks unlocked each press puts a look on for good, with no ad in between.
    record.car_decal[kBus] = record.car_wrap[kBus] = true;
    Write(record);
    StartMenuOn(kBus);
    OpenGarage();
    // Blank follows the decal and then the wrap, so paint replaces each look once, and the file is
    // searched after every press, not just at the end.
    for (const char* press : {"car_decal_set", "car_blank_set", "car_wrap_set", "car_blank_set"}) {
        ASSERT_TRUE(Press(std::string("LooksPanel/") + press));
        EXPECT_EQ(Saved().find("blank"), std::string::npos) << press;
    }
    EXPECT_EQ(SavedRecord().car_state[kBus], CarData::kPaintState);
}

TEST_F(CustomizationTest, DamagedFileIsKeptAsideAndTheGarageLooksStillWork) {
    const struct {
        const char* name;
        const char* content;
    } cases[] = {
        {"truncated", R"({"car_decal":[false,true],"car_wr)"},
        {"garbled", "\x7f\x01 not json"},
        {"wrong member types", R"({"car_decal":[1],"car_wrap":["x"],"car_state":[false]})"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        fs::remove_all(SaveFile().parent_path());
        fs::create_directories(SaveFile().parent_path());
        std::ofstream(SaveFile()) << test.content;
        // The session is reset and the menu loaded again so that the damaged file is read as at a
        // new start.
        MenuManager::ResetSession();
        engine::SceneManager::Get().LoadScene("MainMenu");
        Step(2);
        // If the direct load has not brought the menu up, the game is run until it gets there.
        if (!MenuManager::instance) StartMenuOn(kBus);
        EXPECT_EQ(SavedRecord(), CarData::Initial(kBuses));
        int aside = 0;
        // Each comparison adds 1 or 0, so aside is the number of copies. The folder was emptied
        // above, so exactly one must come from this case.
        for (const auto& entry : fs::directory_iterator(SaveFile().parent_path()))
            aside += entry.path().filename().string().starts_with("MyData.txt.corrupt-");
        EXPECT_EQ(aside, 1);
        OpenGarage();
        EXPECT_TRUE(Press("LooksPanel/car_wrap_set"));
    }
}

}  // namespace
