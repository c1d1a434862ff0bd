/*
 * Checks scene components by what they leave behind: camera distances and heights, colours,
 * scales, panel positions and the requests queued on render textures. Most tests build an object
 * switched off, fill in its components and then switch it on, so start-up code meets finished
 * fields. Frames then pass through Step or StepSeconds before the results are read. The time scale
 * is shared by the whole engine, so the test that stops it also starts it again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/FollowCamera.h"
#include "tests/support/EngineFixture.h"
#include "utilities/CameraValue.h"
#include "utilities/PanelMotion.h"
#include "utilities/RenderCubemap.h"
#include "utilities/RenderToImage.h"
#include "utilities/Snister.h"
#include "utilities/TweenAnimationSystem.h"

namespace {

constexpr float kNear = 1e-3f;
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

class SceneHelpersTest : public testing_support::EngineFixture {};

TEST_F(SceneHelpersTest, CameraValueSetsTheGivenOrItsOwnFollowCamera) {
    // Each case needs at least one camera: with both flags false, `own` would be null and still be
    // dereferenced below.
    const struct {
        const char* name;
        bool ownCamera;
        bool givenCamera;
    } cases[] = {{"own", true, false}, {"given", false, true}, {"given wins", true, true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto& holder = Create("Chase");
        holder.SetActive(false);
        auto* own = test.ownCamera ? &holder.AddComponent<engine::FollowCamera>() : nullptr;
        auto& other = Create("Other").AddComponent<engine::FollowCamera>();
        auto& values = holder.AddComponent<utilities::CameraValue>();
        values.TpsDsist = 9;
        values.TpsHeight = 3;
        if (test.givenCamera) values.vehicleCamera = &other;
        holder.SetActive(true);
        Step();
        engine::FollowCamera& set = test.givenCamera ? other : *own;
        EXPECT_EQ(set.distance, 9);
        EXPECT_EQ(set.height(), 3);
        set.OrbitAdjust();
        // The raise is a difference added to the scene's own 3, so the result is neither the
        // raised constant itself nor the default height plus the difference.
        EXPECT_EQ(set.height(), 3 + engine::FollowCamera::kRaisedHeight - engine::FollowCamera::kDefaultHeight)
            << "the raised view lifts the scene's own height";
        // With both cameras present the given one is set instead of the holder's own, which must
        // keep its default distance.
        if (own && test.givenCamera) {
            EXPECT_EQ(own->distance, engine::FollowCamera::kDefaultDistance);
        }
    }
}

// A level opened by a rewarded ad while its grid shows must read again.
TEST_F(SceneHelpersTest, SnisterGivesAnUnlockedButtonItsLooksBack) {
    auto& object = Create("SelectLevel:6");
    object.SetActive(false);
    auto& button = object.AddComponent<engine::Button>();
    button.interactable = false;
    auto& mark = Create("lockMark", &object).AddComponent<engine::Image>();
    // Gold, ink and the grey all differ, so looks handed back to the wrong child, or not at all,
    // show up.
    const engine::Color gold{1, 0.8f, 0, 1};
    mark.color = gold;
    auto& number = Create("number", &object).AddComponent<engine::Text>();
    number.text = "7";
    const engine::Color ink{0.1f, 0.1f, 0.2f, 1};
    number.color = ink;
    auto& fader = object.AddComponent<utilities::Snister>();
    object.SetActive(true);
    StepSeconds(0.4);
    // These two must hold before going on: had nothing faded, the looks expected at the end would
    // be there without any restoring.
    ASSERT_EQ(mark.color, kGrey);
    ASSERT_TRUE(number.text.empty());

    // Faded a second time while still locked, the first looks are the ones kept.
    fader.fade_out_childs();
    StepSeconds(0.4);
    // Unlocking alone must bring the looks back, within one frame and with no call to the fader.
    // Had the second fade stored what it found, mark and number would come back grey and empty.
    button.interactable = true;
    Step();
    EXPECT_EQ(mark.color, gold);
    EXPECT_EQ(number.text, "7");
    EXPECT_EQ(number.color, ink);
}

// Time stands still in both passes and only ignoreTimeScale differs. The scale heads from 1 to 2,
// so passing 1.2 means the pulse ran; the single comparison also demands that it stays below when
// game time is obeyed.
TEST_F(SceneHelpersTest, APulseRunsWithTimeStoppedOnlyWhenItIgnoresTheTimeScale) {
    for (const bool realTime : {false, true}) {
        SCOPED_TRACE(realTime ? "real time" : "game time");
        auto& button = Create("Restart");
        button.SetActive(false);
        auto& pulse = button.AddComponent<utilities::TweenAnimationSystem>();
        pulse.enableScaleAnimation = true;
        pulse.Scale = {2, 2, 2};
        pulse.ignoreTimeScale = realTime;
        engine::Time::Get().SetTimeScale(0);
        button.SetActive(true);
        StepSeconds(0.5);
        EXPECT_EQ(button.transform().localScale().x > 1.2f, realTime);
        // Time is one object for the whole engine, so the zero would otherwise outlast this pass.
        engine::Time::Get().SetTimeScale(1);
    }
}

TEST_F(SceneHelpersTest, PanelMotionsReplayOnEveryOpeningAndSettleWithinHalfASecond) {
    auto& canvasPanel = Create("Panel");
    canvasPanel.SetActive(false);
    auto& card = Create("Card", &canvasPanel).AddComponent<engine::RectTransform>();
    card.anchoredPosition = {100, 50};
    auto& button = Create("Play", &canvasPanel).AddComponent<engine::RectTransform>();
    // The offset has no x part: the card comes from below its resting y of 50 and must still end
    // on x 100.
    utilities::PanelMotion::SlideIn(canvasPanel, {&card}, {0, -160});
    utilities::PanelMotion::PopIn(canvasPanel, {&button.transform()});
    // The second opening shows that the motions are not used up by the first, and that they still
    // settle on the original position and scale rather than on a drifted one.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        canvasPanel.SetActive(true);
        Step();
        EXPECT_LT(card.anchoredPosition.y, 50);
        EXPECT_LT(button.transform().localScale().x, 1);
        StepSeconds(0.5);
        EXPECT_NEAR(card.anchoredPosition.y, 50, kNear);
        EXPECT_NEAR(card.anchoredPosition.x, 100, kNear);
        EXPECT_NEAR(button.transform().localScale().x, 1, kNear);
        // Closing here makes the next SetActive(true) a real opening. A panel left open would
        // already be at rest, and the checks for a displaced card and a shrunken button would
        // fail.
        canvasPanel.SetActive(false);
    }
}

TEST_F(SceneHelpersTest, ACubemapIsMadeOnlyWhenTheSceneGivesNoneAndFilmedWhenDue) {
    const auto given = std::make_shared<engine::RenderTexture>(64, 64, 16);
    for (const bool sceneGivesOne : {false, true}) {
        SCOPED_TRACE(sceneGivesOne ? "given" : "made");
        auto& probe = Create("ReflectionProbe");
        probe.SetActive(false);
        probe.transform().SetPosition({1, 2, 3});
        auto& camera = probe.AddComponent<engine::Camera>();
        camera.farClipPlane = 80;
        auto& capture = probe.AddComponent<utilities::RenderCubemap>();
        if (sceneGivesOne) capture.cubemap = given;
        probe.SetActive(true);
        // Read before any frame has run: the cubemap has to be there as soon as the probe is
        // switched on.
        ASSERT_TRUE(capture.cubemap);
        EXPECT_EQ(capture.cubemap == given, sceneGivesOne);
        // Only a made cubemap has its shape checked; a given one keeps the size and depth the
        // scene chose.
        if (!sceneGivesOne) {
            EXPECT_EQ(capture.cubemap->width(), utilities::RenderCubemap::kDefaultResolution);
            EXPECT_EQ(capture.cubemap->height(), utilities::RenderCubemap::kDefaultResolution);
            EXPECT_EQ(capture.cubemap->depthBits(), 24);
            EXPECT_EQ(capture.cubemap->dimension, engine::RenderTexture::Dimension::Cube);
        }
        // Requests are counted from here, so three frames adding exactly one shows a single
        // capture rather than one per frame.
        const auto before = capture.cubemap->requests();
        Step(3);
        EXPECT_EQ(capture.cubemap->requests(), before + 1) << "filmed once as it comes on";
        const auto& asked = capture.cubemap->pendingCapture();
        ASSERT_TRUE(asked);
        // The eye comes from the probe's position and the far clip from the camera beside it.
        EXPECT_EQ(asked->eye, (engine::Vector3{1, 2, 3}));
        EXPECT_EQ(asked->farClip, 80);
        EXPECT_EQ(asked->faceMask, engine::RenderTexture::kAllFaces);
        capture.Refresh();
        Step(2);
        EXPECT_EQ(capture.cubemap->requests(), before + 2) << "and once more when asked";
        probe.SetActive(false);
    }
}

TEST_F(SceneHelpersTest, RenderToImageAsksForAFullTargetCopyEachFrame) {
    auto& copier = Create("Screen").AddComponent<utilities::RenderToImage>();
    // A frame with no target or texture set yet must pass without harm.
    Step();
    copier.RTex = std::make_shared<engine::RenderTexture>(128, 64, 0);
    const auto paint = std::make_shared<const engine::Texture>(4, 3, engine::Color{0, 0, 1, 1});
    copier.tex = paint;
    copier.mat.color = {1, 0, 0, 1};
    Step(2);
    // Two frames give two requests, unlike the cubemap's single one, while one pending blit holds
    // the source and material until the target is marked drawn.
    EXPECT_EQ(copier.RTex->requests(), 2u);
    ASSERT_TRUE(copier.RTex->pendingBlit());
    EXPECT_EQ(copier.RTex->pendingBlit()->source, paint);
    EXPECT_EQ(copier.RTex->pendingBlit()->material.color, (engine::Color{1, 0, 0, 1}));
    copier.RTex->MarkDrawn();
    EXPECT_FALSE(copier.RTex->pendingBlit());
}

}  // namespace
