/*
 * Assembles the splash scene: services first, then a canvas with a loading panel and a privacy
 * panel, and a Splash component that drives both. The builder only creates objects and hands
 * references to Splash, which times the change from one panel to the other. Button presses go
 * straight to Splash's methods.
 */
#include "shell/SplashScene.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AdsManager.h"
#include "services/AnalyticsSdkInit.h"
#include "shell/Splash.h"
#include "shell/UiBuilder.h"

namespace shell {
namespace {

using Icon = UiTheme::Icon;

// With centred rectangles, the 560-wide title starts at 60 - 280 = -220 and the 150-wide bus
// beside it ends at -300 + 75 = -225, leaving 5 units between them.
constexpr engine::Vector2 kLogoPosition{60, 110};
constexpr engine::Vector2 kLogoSize{560, 130};
constexpr engine::Vector2 kLogoBusPosition{-300, 110};
constexpr engine::Vector2 kLogoBusSize{150, 150};
constexpr engine::Vector2 kTaglinePosition{0, 0};
constexpr engine::Vector2 kTaglineSize{800, 50};
constexpr engine::Vector2 kBarPosition{0, -200};
constexpr engine::Vector2 kBarSize{800, 40};
constexpr engine::Vector2 kLoadingTextPosition{0, -260};
constexpr engine::Vector2 kLoadingTextSize{400, 50};
constexpr engine::Vector2 kNoticePosition{0, 90};
constexpr engine::Vector2 kNoticeSize{900, 160};
constexpr engine::Vector2 kAcceptPosition{0, -90};
constexpr engine::Vector2 kLinkPosition{0, -210};
constexpr engine::Vector2 kButtonSize{360, 90};
constexpr const char* kNotice = "We use your data to show ads and count how the game is played.";

}  // namespace

void SplashScene::Build(engine::Scene& scene) {
    // Placed ahead of the canvas because Splash later uses AdsManager::Instance without a check.
    services::AdsManager::Place(scene);
    scene.CreateObject("AnalyticsSdkInit").AddComponent<services::AnalyticsSdkInit>();
    UiBuilder ui(scene);
    auto& canvas = ui.Canvas("Canvas");
    auto& splash = canvas.AddComponent<Splash>();

    auto& loading = ui.Panel(canvas, "LoadingPanel", false);
    auto& logo = ui.Label(loading, "Title", "BUSLINE", kLogoPosition, kLogoSize, UiTheme::kLogoSize);
    logo.color = UiTheme::kAccent;
    ui.Image(loading, "LogoBus", Icon::kBus, kLogoBusPosition, kLogoBusSize).raycastTarget = false;
    ui.Label(loading, "Tagline", "Park it. Drive it. Pick them up.", kTaglinePosition, kTaglineSize).color =
        UiTheme::kMuted;
    ui.Image(loading, "LoadingTrack", UiTheme::Sprite::kTrack, kBarPosition, kBarSize).raycastTarget = false;
    auto& bar = ui.Image(loading, "LodingImg", "loading_fill", kBarPosition, kBarSize);
    // Splash::Update sets only the fill amount, so the image must be of the Filled type. Zero
    // keeps the bar empty until the menu load starts to report progress.
    bar.type = engine::Image::ImageType::Filled;
    bar.SetFillAmount(0);
    ui.Label(loading, "LoadingText", "Loading...", kLoadingTextPosition, kLoadingTextSize);

    auto& privacy = ui.Panel(canvas, "PrivacyPanel", true, "Your privacy");
    ui.Label(privacy, "Notice", kNotice, kNoticePosition, kNoticeSize, UiTheme::kHeadingSize);
    // Both button actions hold a reference to the Splash component on the canvas, so it must stay
    // there as long as the buttons do.
    ui.CaptionButton(privacy, "SubmitBtnClick", "Accept", kAcceptPosition, kButtonSize,
                     [&splash] { splash.SubmitBtnClick(); });
    ui.CaptionButton(privacy, "PolicyLinkOpen", "Privacy policy", kLinkPosition, kButtonSize,
                     [&splash] { splash.PolicyLinkOpen(); });

    // Splash looks nothing up by name; these references are its only link to the panels and the
    // bar.
    splash.LoadingPanel = &loading;
    splash.PrivacyPanel = &privacy;
    splash.LodingImg = &bar;
}

}  // namespace shell
