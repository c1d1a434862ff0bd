/*
 * Checks the parts of the menu that move, sound or change over time: slider labels, the buttons'
 * opening animation, level tints and numbers, the horn, and the reflections in the showroom. Most
 * tests read a component through its object path, step the menu's time and read again, so the
 * place of each step between two checks matters. The horn test reads a recording audio backend,
 * and the reflection test counts the cubemap's picture requests.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/BusModel.h"
#include "tests/menu/MenuFixture.h"
#include "utilities/RenderCubemap.h"
#include "utilities/Snister.h"

namespace {

class MenuMotionTest : public menu_testing::MenuFixture {
protected:
    std::string TextOf(const std::string& path) { return Find(path).GetComponent<engine::Text>()->text; }
    float ScaleOf(const std::string& path) { return Find(path).transform().localScale().x; }
};

TEST_F(MenuMotionTest, SettingsSlidersShowTheirPercentages) {
    // Stored before the reload, so the 50% has to come from the saved setting and not from a moved
    // slider.
    prefs.SetFloat("volume", 0.5f);
    ReloadMenu();
    Menu().OnSettingBtnClick();
    Step();
    EXPECT_EQ(TextOf("SettingsPanel/volPercent"), "50%");
    const struct {
        const char* slider;
        float value;
        const char* shown;
    } cases[] = {{"vol", 0, "0%"}, {"vol", 1, "100%"}, {"musicSlider", 0.756f, "76%"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.slider);
        // No step follows, so the label must change with the value itself and not on a later
        // frame.
        Find(std::string("SettingsPanel/") + test.slider).GetComponent<engine::Slider>()->SetValue(test.value);
        EXPECT_EQ(TextOf(std::string("SettingsPanel/") + test.slider + "Percent"), test.shown);
    }
}

TEST_F(MenuMotionTest, MenuButtonsPopInAsThePanelOpens) {
    ReloadMenu();
    // Read before any time passes, while the buttons are still growing; half a second later they
    // have to be at exactly full size.
    EXPECT_LT(ScaleOf("MainPanel/OnPlayBtnClick"), 1);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(ScaleOf("MainPanel/OnPlayBtnClick"), 1);
    EXPECT_FLOAT_EQ(ScaleOf("MainPanel/OnSettingBtnClick"), 1);
}

TEST_F(MenuMotionTest, LockedLevelsGreyOutAndEveryLevelKeepsItsNumber) {
    // Levels 0 to 2 are open, 3 is offered for an ad and 4 is the first locked one. Labels count
    // from one, so index 4 reads "5".
    prefs.SetInt("levels", 2);
    ReloadMenu();
    Menu().SelectParkingMode();
    StepSeconds(0.5);
    EXPECT_EQ(TextOf("SelectLevel:0/numberPlate/number"), "1");
    EXPECT_EQ(TextOf("SelectLevel:3/numberPlate/number"), "4") << "the next level, offered for an ad";
    EXPECT_EQ(TextOf("SelectLevel:4/numberPlate/number"), "5") << "a locked level, its number by the lock";
    EXPECT_EQ(TextOf("SelectLevel:99/numberPlate/number"), "100");
    // Compares against the colour of a newly built Snister, so the test follows that default if it
    // changes.
    const auto tint = [&](const std::string& path) { return Find(path).GetComponent<engine::Image>()->color; };
    EXPECT_EQ(tint("SelectLevel:4/lockMark"), utilities::Snister().fade_out) << "locked levels grey out";
    EXPECT_TRUE(ActiveSelf("SelectLevel:4/lockMark"));
    EXPECT_NE(tint("SelectLevel:0/openMark"), utilities::Snister().fade_out);
}

TEST_F(MenuMotionTest, TheGaragesHornPlaysARandomHornOfTheSet) {
    Menu().OnGarageBtnClick();
    StepSeconds(0.5);
    auto& recording = *engine::AudioListener::Get().recording();
    // Drops the sounds made while the garage opened, leaving only those that the presses cause.
    recording.Clear();
    for (int press = 0; press < 20; ++press) ASSERT_TRUE(Press("StorePanel/ButtonPlay"));
    int horns = 0;
    for (const auto& event : recording.events()) {
        if (event.kind != engine::RecordingAudioBackend::Kind::PlayOneShot) continue;
        // rfind with position 0 looks only at the start of the name, which makes it a prefix test.
        // The horn is picked at random, so the rest of the name is left open.
        EXPECT_EQ(event.clipName.rfind("HornSounds/horn_", 0), 0u) << event.clipName;
        EXPECT_EQ(event.sourceObjectName, "HornSounds");
        ++horns;
    }
    // One horn for each of the 20 presses; other kinds of event were skipped above.
    EXPECT_EQ(horns, 20);
}

TEST_F(MenuMotionTest, TheShowroomBusMirrorsTheRoomFilmedAgainForEachNewBus) {
    Menu().OnGarageBtnClick();
    StepSeconds(0.5);
    // Binds to the probe's own member, so the checks below read the cubemap it holds at that
    // moment.
    const auto& cubemap = Find("ReflectionProbe").GetComponent<utilities::RenderCubemap>()->cubemap;
    ASSERT_TRUE(cubemap);
    const auto* paint =
        Find("carModel:1").Find(engine::BusModel::kBodyName)->GetComponentInChildren<engine::MeshRenderer>(true);
    ASSERT_NE(paint, nullptr);
    // The paint must share the probe's cubemap object itself, so that new pictures of the room
    // reach the bus with no further call.
    EXPECT_EQ(paint->material.reflection, cubemap);
    EXPECT_GT(paint->material.reflectivity, 0);

    // A copy of the count, kept as the baseline for the two checks that follow.
    const auto filmed = cubemap->requests();
    Step(10);
    EXPECT_EQ(cubemap->requests(), filmed) << "a bus standing still needs no new pictures";
    ASSERT_TRUE(Press("StorePanel/ChangeNext"));
    StepSeconds(0.5);
    // Exactly one more request: the new bus needs fresh pictures, but not on each frame of the
    // half second.
    EXPECT_EQ(cubemap->requests(), filmed + 1);
}

}  // namespace
