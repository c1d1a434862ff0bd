/*
 * Exercises small scene components one at a time: slides, spins, an arrow, labels,
 * memory-dependent switches, a time stop and horn sounds. Each test wires a component's public
 * fields to freshly created objects, lets frames pass or calls a handler directly, and reads the
 * effect on those objects. Several depend on engine-wide state, namely the time scale, the
 * reported memory, the loaded scene and the audio record. Where a component acts on being switched
 * on, that state and its fields are set beforehand.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Device.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/BuildList.h"
#include "tests/support/EngineFixture.h"
#include "utilities/Activator.h"
#include "utilities/AssignMultiplePosition.h"
#include "utilities/FpsCouner.h"
#include "utilities/LowEndChecker.h"
#include "utilities/RotateObject.h"
#include "utilities/ShowPercentage.h"
#include "utilities/Snister.h"
#include "utilities/SoundControl.h"
#include "utilities/TweenAnimationSystem.h"
#include "utilities/VehicleOptimized.h"
#include "utilities/arrowPointer.h"

namespace {

using engine::Vector3;

constexpr float kNear = 1e-3f;

class UtilitiesTest : public testing_support::EngineFixture {
protected:
    // Gives every element an object of its own, so moving one rect leaves the others where they
    // are.
    engine::RectTransform& AddRect(const std::string& name) {
        return Create(name).AddComponent<engine::RectTransform>();
    }
};

TEST_F(UtilitiesTest, StaggeredSlideStartsEachElementOneDelayAfterTheLast) {
    auto& slider = Create("Slides").AddComponent<utilities::AssignMultiplePosition>();
    // The three lists run in parallel: index i names an element, its start and its end, so they
    // must grow together.
    for (const char* name : {"A", "B", "C"}) {
        slider.ObjToPosition.push_back(&AddRect(name));
        slider.PositionsStart.push_back({0, 0, 0});
        slider.PositionsEnd.push_back({100, 0, 0});
    }
    slider.speed = 1;
    slider.initialDelay = 0.2f;
    slider.DelayFactor = 0.1f;
    // Element i sets off after initialDelay + i × DelayFactor: 0.2, 0.3 and 0.4 s. The checks fall
    // between those times, at 0.25, 0.35 and 0.45 s, so each finds one more element moving and the
    // next still at its start.
    slider.AssignPosition();

    StepSeconds(0.25);
    const auto x = [&](std::size_t i) { return slider.ObjToPosition[i]->anchoredPosition.x; };
    EXPECT_GT(x(0), 0);
    EXPECT_EQ(x(1), 0);
    StepSeconds(0.1);
    EXPECT_GT(x(1), 0);
    EXPECT_EQ(x(2), 0);
    StepSeconds(0.1);
    EXPECT_GT(x(2), 0);

    // Called mid-slide, each element stops, then after the same delays turns
    // back from where it stands.
    const float before = x(0);
    // The first element waits its 0.2 s again: at 0.15 s it must not have moved either way, which
    // also shows the forward slide was dropped, and at 0.3 s it is on its way back.
    slider.CloseEverything();
    StepSeconds(0.15);
    EXPECT_EQ(x(0), before);
    StepSeconds(0.15);
    EXPECT_LT(x(0), before);
    StepSeconds(2);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(x(i), 0, kNear);
}

TEST_F(UtilitiesTest, SlideOnEnableOnlyWhenAskedAndDisablingFreezesTheElements) {
    auto& object = Create("Slides");
    object.SetActive(false);
    auto& slider = object.AddComponent<utilities::AssignMultiplePosition>();
    auto& element = AddRect("A");
    slider.ObjToPosition = {&element};
    slider.PositionsStart = {{-50, 0, 0}};
    slider.PositionsEnd = {{50, 0, 0}};
    slider.speed = 1;

    object.SetActive(true);
    StepSeconds(0.5);
    // The slide's ends are -50 and 50, so an element put at either of them on enabling would show
    // here.
    EXPECT_EQ(element.anchoredPosition.x, 0) << "RunWhenEnabled is clear";

    object.SetActive(false);
    // Set while the object is off, because the flag matters at the moment of enabling.
    slider.RunWhenEnabled = true;
    object.SetActive(true);
    StepSeconds(0.5);
    const float midway = element.anchoredPosition.x;
    // The element has to be strictly between its ends; one that had already arrived would stand
    // still whether or not disabling froze it.
    EXPECT_GT(midway, -50);
    EXPECT_LT(midway, 50);
    object.SetActive(false);
    StepSeconds(0.5);
    EXPECT_EQ(element.anchoredPosition.x, midway);
}

TEST_F(UtilitiesTest, AnimatorWithOnlyScaleShrinksToZeroLinearlyOverOneSecond) {
    auto& object = Create("Pulse");
    object.SetActive(false);
    // No target scale is set, so the animation runs to the default of zero. At 0.5 s the scale is
    // 1 - 0.5 = 0.5, with 0.02 allowed for about a frame's progress; at 1.1 s, past the end, it
    // must rest at 0 and not go negative.
    object.AddComponent<utilities::TweenAnimationSystem>().enableScaleAnimation = true;
    object.SetActive(true);
    StepSeconds(0.5);
    EXPECT_NEAR(object.transform().localScale().x, 0.5f, 0.02f);
    StepSeconds(0.6);
    EXPECT_NEAR(object.transform().localScale().y, 0, kNear);
}

TEST_F(UtilitiesTest, RotateObjectTurnsAQuarterPerSecondOfGameTimeOnly) {
    auto& spinner = Create("Coin");
    auto& rotate = spinner.AddComponent<utilities::RotateObject>();
    rotate.Yaxis = true;
    rotate.IsInUpdate = true;
    rotate.speed = 90;
    Step();
    // Measured as a difference after a first frame, so whatever that frame turned does not count.
    // At 90 degrees a second one sixtieth of a second is 1.5 degrees, which the tolerance of 2
    // covers.
    const float start = spinner.transform().localEulerAngles().y;
    StepSeconds(1);
    EXPECT_NEAR(spinner.transform().localEulerAngles().y - start, 90, 2);

    engine::Time::Get().SetTimeScale(0);
    const float stopped = spinner.transform().localEulerAngles().y;
    StepSeconds(1);
    EXPECT_NEAR(spinner.transform().localEulerAngles().y, stopped, kNear);
}

TEST_F(UtilitiesTest, ArrowPointsAtTheFirstCheckpointAndHoldsWhenNoneIsLeft) {
    auto& arrow = Create("Arrow");
    arrow.AddComponent<utilities::arrowPointer>();
    auto& first = Create("First");
    first.tag = utilities::arrowPointer::kTargetTag;
    // The two targets lie on different axes: facing the first gives a forward x of 1, facing the
    // second an x of 0, so one component tells them apart.
    first.transform().SetPosition({10, 0, 0});
    auto& second = Create("Second");
    second.tag = utilities::arrowPointer::kTargetTag;
    second.transform().SetPosition({0, 0, -10});

    Step();
    Vector3 forward = arrow.transform().rotation() * Vector3::forward();
    EXPECT_NEAR(forward.x, 1, kNear);

    // Both go off, since a tagged object left active could still be a target. The arrow then has
    // to keep its last direction rather than swing to a default.
    first.SetActive(false);
    second.SetActive(false);
    Step();
    forward = arrow.transform().rotation() * Vector3::forward();
    EXPECT_NEAR(forward.x, 1, kNear);
}

TEST_F(UtilitiesTest, PercentageShowsWholePercentsOfTheSlider) {
    auto& label = Create("Percent").AddComponent<engine::Text>();
    auto& show = Create("Shower").AddComponent<utilities::ShowPercentage>();
    show.Percent_txt = &label;
    auto& slider = Create("Volume").AddComponent<engine::Slider>();
    // 0.756 is 75.6 percent: rounding gives 76 where cutting off the decimals would give 75.
    for (const auto& [value, shown] : {std::pair{0.0f, "0%"}, {1.0f, "100%"}, {0.756f, "76%"}}) {
        // Set silently, so the label changes through the direct call below and not through a
        // slider event.
        slider.SetValueWithoutNotify(value);
        show.OValueChange(slider);
        EXPECT_EQ(label.text, shown);
    }
}

TEST_F(UtilitiesTest, SnisterGreysOutOnlyALockedButtonAfterADelay) {
    // The same checks run for both kinds of button. After 0.2 s neither has changed; after 0.4 s
    // the locked one has an empty caption and a grey icon, while the interactable one keeps both.
    for (const bool interactable : {true, false}) {
        SCOPED_TRACE(interactable ? "interactable" : "locked");
        auto& button = Create("Bus");
        button.SetActive(false);
        button.AddComponent<engine::Button>().interactable = interactable;
        auto& icon = Create("Icon", &button).AddComponent<engine::Image>();
        auto& caption = Create("Caption", &button).AddComponent<engine::Text>();
        caption.text = "Coach";
        button.AddComponent<utilities::Snister>();
        button.SetActive(true);

        StepSeconds(0.2);
        EXPECT_EQ(caption.text, "Coach");
        StepSeconds(0.2);
        const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
        EXPECT_EQ(caption.text.empty(), !interactable);
        EXPECT_EQ(icon.color == grey, !interactable);
    }
}

TEST_F(UtilitiesTest, FpsReadoutShowsSixtyAtASteadySixtyFramesPerSecond) {
    auto& label = Create("Fps").AddComponent<engine::Text>();
    auto& counter = Create("Counter").AddComponent<utilities::FpsCouner>();
    counter.fps_txt = &label;
    StepSeconds(1.1);
    EXPECT_EQ(label.text, "60.00");
}

TEST_F(UtilitiesTest, LowEndCutFollowsTheMemoryBands) {
    const struct {
        int memoryMb;
        bool lowEnd;
    } cases[] = {{99, false}, {100, true}, {2999, true}, {3000, false}, {8192, false}};
    // Low end means from 100 up to but not including 3000 MB. The cases sit on both sides of each
    // edge; a reading below 100 is not treated as low end.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.memoryMb);
        // Has to come before the checker is switched on: the results are read straight afterwards,
        // with no frame between.
        engine::Device::Get().OverrideSystemMemory(test.memoryMb);
        auto& traffic = Create("Traffic");
        auto& camera = Create("Camera").AddComponent<engine::Camera>();
        auto& checkerObject = Create("LowEnd");
        checkerObject.SetActive(false);
        auto& checker = checkerObject.AddComponent<utilities::LowEndChecker>();
        checker._Traffice_spawner = &traffic;
        checker._camera = &camera;
        checkerObject.SetActive(true);

        EXPECT_EQ(checker.islow_end, test.lowEnd);
        // Checkers from earlier passes are not destroyed here, so this also shows that the newest
        // one takes over the shared instance.
        EXPECT_EQ(utilities::LowEndChecker::instance.get(), &checker);
        EXPECT_EQ(traffic.activeSelf(), !test.lowEnd);
        // 1000 is the far clip the camera was created with, so above and below the band it must be
        // left alone.
        EXPECT_EQ(camera.farClipPlane, test.lowEnd ? utilities::LowEndChecker::kLowEndFarClip : 1000);
    }
}

TEST_F(UtilitiesTest, ExtraLightsComeOnOnlyInTheParkingSceneAboveThreeGigabytes) {
    // Registered with an empty builder, so the scene carries the right name without any of its
    // real contents.
    engine::SceneManager::Get().AddToBuildList(shell::kParkingScene, [](engine::Scene&) {});
    engine::SceneManager::Get().LoadScene(shell::kParkingScene);
    Step();
    // The limit is exclusive: at exactly 3000 MB the lights stay off, although LowEndChecker no
    // longer counts that amount as low end.
    for (const int memory : {3000, 3001}) {
        engine::Device::Get().OverrideSystemMemory(memory);
        auto& lights = Create("Lights");
        lights.SetActive(false);
        auto& bus = Create("Bus");
        bus.SetActive(false);
        bus.AddComponent<utilities::VehicleOptimized>().lights = &lights;
        bus.SetActive(true);
        EXPECT_EQ(lights.activeSelf(), memory > 3000) << memory;
    }
}

TEST_F(UtilitiesTest, ActivatorStopsTimeAndShowsTheHintForThePlayerOnly) {
    auto& hint = Create("Hint");
    hint.SetActive(false);
    auto& activator = Create("HintStop").AddComponent<utilities::Activator>();
    activator.Objs = {&hint};
    auto& car = Create("Car");
    auto& carCollider = car.AddComponent<engine::BoxCollider>();
    auto& bus = Create("Bus");
    bus.tag = utilities::Activator::kPlayerTag;
    auto& busCollider = bus.AddComponent<engine::BoxCollider>();

    // The car goes first, while time runs and the hint is hidden; after the bus, both would
    // already have changed and the car's lack of effect could not be seen. The handler is called
    // directly, so no physics step is needed.
    activator.OnTriggerEnter(carCollider);
    EXPECT_EQ(engine::Time::Get().timeScale(), 1);
    EXPECT_FALSE(hint.activeSelf());
    activator.OnTriggerEnter(busCollider);
    EXPECT_EQ(engine::Time::Get().timeScale(), 0);
    EXPECT_TRUE(hint.activeSelf());
}

TEST_F(UtilitiesTest, HornButtonsPlayOnlyTheFirstFourHornsThroughTheLastSoundControl) {
    auto make = [&](const std::string& name) -> utilities::SoundControl& {
        auto& object = Create(name);
        object.AddComponent<engine::AudioSource>();
        return object.AddComponent<utilities::SoundControl>();
    };
    make("FirstHorns");
    auto& last = make("LastHorns");
    // There must be more sounds than choices, or the last sound would itself be one of those a
    // button may play and the closing check would mean nothing.
    ASSERT_GT(last.hornsounds.size(), static_cast<std::size_t>(utilities::SoundControl::kHornChoices));
    EXPECT_EQ(utilities::SoundControl::sndMan.get(), &last);

    // Enough presses for every choice to turn up: if four horns were picked evenly at random, the
    // chance of one staying silent would be about 4 × 0.75^200, near 4e-25.
    for (int press = 0; press < 200; ++press) utilities::SoundControl::sndMan->playeButtonSounds();
    std::set<std::string> played;
    for (const auto& event : engine::AudioListener::Get().recording()->events()) {
        // Other kinds of event may be in the record too; only one-shots count as horn presses.
        if (event.kind != engine::RecordingAudioBackend::Kind::PlayOneShot) continue;
        EXPECT_EQ(event.sourceObjectName, "LastHorns");
        played.insert(event.clipName);
    }
    EXPECT_EQ(played.size(), static_cast<std::size_t>(utilities::SoundControl::kHornChoices));
    EXPECT_FALSE(played.contains(last.hornsounds.back()->name));
}

}  // namespace
