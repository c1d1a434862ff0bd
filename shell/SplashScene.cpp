#include "shell/SplashScene.h"

#include "engine/ui/Image.h"
#include "services/AdsManager.h"
#include "services/AnalyticsSdkInit.h"
#include "shell/Splash.h"
#include "shell/UiBuilder.h"

namespace shell {
namespace {

constexpr engine::Vector2 kBarPosition{0, -250};
constexpr engine::Vector2 kBarSize{900, 36};
constexpr engine::Vector2 kNoticePosition{0, 80};
constexpr engine::Vector2 kNoticeSize{900, 200};
constexpr engine::Vector2 kAcceptPosition{0, -120};
constexpr engine::Vector2 kLinkPosition{0, -220};
constexpr engine::Vector2 kButtonSize{360, 80};
constexpr const char* kNotice = "We use your data to show ads and count how the game is played.";

}  // namespace

void SplashScene::Build(engine::Scene& scene) {
    services::AdsManager::Place(scene);
    scene.CreateObject("AnalyticsSdkInit").AddComponent<services::AnalyticsSdkInit>();
    UiBuilder ui(scene);
    auto& canvas = ui.Canvas("Canvas");
    auto& splash = canvas.AddComponent<Splash>();

    auto& loading = ui.Panel(canvas, "LoadingPanel", false);
    ui.Label(loading, "Title", "BUSLINE", kNoticePosition, kNoticeSize);
    auto& bar = ui.Image(loading, "LodingImg", "bar", kBarPosition, kBarSize);
    bar.type = engine::Image::ImageType::Filled;
    bar.SetFillAmount(0);

    auto& privacy = ui.Panel(canvas, "PrivacyPanel", true);
    ui.Label(privacy, "Notice", kNotice, kNoticePosition, kNoticeSize);
    ui.Button(privacy, "SubmitBtnClick", kAcceptPosition, kButtonSize, [&splash] { splash.SubmitBtnClick(); });
    ui.Button(privacy, "PolicyLinkOpen", kLinkPosition, kButtonSize, [&splash] { splash.PolicyLinkOpen(); });

    splash.LoadingPanel = &loading;
    splash.PrivacyPanel = &privacy;
    splash.LodingImg = &bar;
}

}  // namespace shell
