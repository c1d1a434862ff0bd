/*
 * Runs the screens around the puzzle scene, and its sound player, in a bare engine with two empty
 * scenes. The fixture registers Loader first and Gameplay second, so a test begins in Loader and
 * recognises a finished hand-over by the active scene's name. The tests build the objects they
 * need, connect the component's public fields by hand, and then step time past its delays.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "menu/MenuManager.h"
#include "puzzle/Loading.h"
#include "puzzle/LoadingCheck.h"
#include "puzzle/SoundsManager.h"
#include "puzzle/SplashScript.h"
#include "tests/support/EngineFixture.h"

namespace {

using testing_support::EngineFixture;

class PuzzleScreensTest : public EngineFixture {
protected:
    void SetUp() override {
        auto& scenes = engine::SceneManager::Get();
        scenes.AddToBuildList("Loader", [](engine::Scene&) {});
        scenes.AddToBuildList("Gameplay", [](engine::Scene&) {});
        Reset();
    }
    // Loader was registered first, so index 0 brings it back. The splash test calls this again for
    // each case, since a case that reached Gameplay would otherwise leave the next one starting
    // there.
    void Reset() {
        engine::SceneManager::Get().LoadScene(0);
        Step();
    }
    std::string SceneName() { return engine::SceneManager::Get().GetActiveScene().name(); }
};

// The splash waits for the consent pop-up only when it asks for consent and
// the player has not given it.
TEST_F(PuzzleScreensTest, TheSplashAsksForConsentOnce) {
    struct Case {
        bool showConsent;
        int accepted;
        bool asks;
    };
    for (const Case c : {Case{false, 0, false}, Case{true, 1, false}, Case{true, 0, true}}) {
        Reset();
        engine::PrefsStore::Get().SetInt(puzzle::SplashScript::kConsentKey, c.accepted);
        auto& popUp = Create("GdprPopUp");
        auto& logo = Create("Logo");
        // The fields are set in the callback and the pop-up is checked with no step after Spawn,
        // so the splash must have them, and have made its choice, by the time Spawn returns.
        auto& splash = scene().Spawn("Splash", nullptr, [&](engine::GameObject& o) {
            auto& s = o.AddComponent<puzzle::SplashScript>();
            s.ShowConsent = c.showConsent;
            s.SceneName = "Gameplay";
            s.DelayTime = 1;
            s.GdprPopUp = &popUp;
            s.Logo = &logo;
        });
        EXPECT_EQ(popUp.activeSelf(), c.asks);
        EXPECT_EQ(logo.activeSelf(), !c.asks);
        // Just past the DelayTime of 1. A splash that is asking must still be in Loader by then;
        // its delay counts from the answer, which is why the same wait is repeated after GDRP_yes.
        StepSeconds(1.1);
        EXPECT_EQ(SceneName(), c.asks ? "Loader" : "Gameplay");
        if (!c.asks) continue;
        splash.GetComponent<puzzle::SplashScript>()->GDRP_yes();
        EXPECT_EQ(engine::PrefsStore::Get().GetInt(puzzle::SplashScript::kConsentKey), 1);
        EXPECT_FALSE(popUp.activeSelf());
        StepSeconds(1.1);
        EXPECT_EQ(SceneName(), "Gameplay");
    }
}

// A second after it appears the load begins; the bar follows it, and the
// scene takes over at 0.9 without waiting for 1.
TEST_F(PuzzleScreensTest, TheLoadingScreenLetsTheSceneInAtNinetyPercent) {
    // The bar and the loading component go away with the Loader scene, so both are held as Ref and
    // tested before use in the loop.
    const engine::Ref<engine::Image> bar = &Create("FillBar").AddComponent<engine::Image>();
    bar->SetFillAmount(0);
    scene().Spawn("Loading", nullptr, [&](engine::GameObject& o) { o.AddComponent<puzzle::Loading>().FillBar = bar; });
    const engine::Ref<puzzle::Loading> loading = scene().FindObjectOfType<puzzle::Loading>();
    StepSeconds(0.9);
    EXPECT_FALSE(loading->asyncOperation);
    // The shared pointer keeps the operation alive after the component that started it is gone, so
    // isDone can still be read once Gameplay is active.
    std::shared_ptr<engine::AsyncOperation> load;
    float fill = 0;
    for (int i = 0; i < 120 && SceneName() == "Loader"; ++i) {
        Step();
        if (loading && !load) load = loading->asyncOperation;
        // Keeps the highest fill seen, because the bar can no longer be read after the scene has
        // changed.
        if (bar) fill = std::max(fill, bar->fillAmount());
    }
    ASSERT_TRUE(load);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(SceneName(), "Gameplay");
    EXPECT_GT(fill, 0.5f);
}

TEST_F(PuzzleScreensTest, TheLoadingArtFollowsTheChosenMode) {
    for (const bool jam : {true, false}) {
        menu::MenuManager::ParkingJam = jam;
        auto& jamArt = Create("jam");
        auto& normal = Create("normal");
        // The starting states make the component do some work in both rounds: with jam true both
        // objects have to flip, with jam false jamArt is already off and normal has to be turned
        // on.
        jamArt.SetActive(false);
        normal.SetActive(jam);
        auto& check = Create("LoadingCheck").AddComponent<puzzle::LoadingCheck>();
        check.loading_child_jam = &jamArt;
        check.loading_child_normal = &normal;
        Step();
        EXPECT_EQ(jamArt.activeSelf(), jam);
        EXPECT_EQ(normal.activeSelf(), !jam);
    }
    // ParkingJam is static and would carry over into later tests.
    menu::MenuManager::ResetSession();
}

// A sound plays over what the source played, at full volume; with no clip, no
// source or a muted source it is skipped.
TEST_F(PuzzleScreensTest, SoundsReplaceTheClipOrAreSkipped) {
    auto& object = Create("SoundsManager");
    auto& sounds = object.AddComponent<puzzle::SoundsManager>();
    auto& source = object.AddComponent<engine::AudioSource>();
    // Volume and loop start at values the player has to overwrite, so the checks for 1 and false
    // cannot pass by default.
    source.volume = 0.3f;
    source.loop = true;
    sounds.hitSound = engine::AudioClip::Named("hit_horn", 0.3f);
    sounds.PlayHitSound(&source);
    EXPECT_EQ(source.clip->name, "hit_horn");
    EXPECT_FLOAT_EQ(source.volume, 1);
    EXPECT_FALSE(source.loop);
    EXPECT_TRUE(source.isPlaying());
    // Stopped first, so that isPlaying at the end shows whether one of the skipped calls started
    // the source. No win clip was assigned, which makes the next call the case without a clip.
    source.Stop();
    sounds.PlayLevelWinSound(&source);
    sounds.PlayLevelWinSound(nullptr);
    source.mute = true;
    sounds.PlayHitSound(&source);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.clip->name, "hit_horn");
}

}  // namespace
