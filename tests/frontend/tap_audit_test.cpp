/*
 * Checks that a tap on a button reaches that button, by running the tap audit over the scenes of a
 * running game. The fixture tests put something in the way of the privacy notice's buttons, such
 * as a clear image, a neighbouring button or an ad, and look for the matching problem text. The
 * gallery test plays a scenario script and audits inside its screenshot hook, so problems and tap
 * counts are gathered per picture during the run and judged after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/ScenarioParser.h"
#include "app/ScenarioRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frontend/FrameRenderer.h"
#include "frontend/TapAudit.h"
#include "shell/BuildList.h"
#include "shell/UiBuilder.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The window as it opens, and a wider one with bars beside the picture (F11 on a larger screen).
const engine::Vector2 kWindows[] = {{1280, 720}, {1920, 1200}};

// Each call audits with a new TapAudit, and tapped is overwritten, not added to: a caller passing
// the same int twice keeps the last count.
std::vector<std::string> Audit(engine::EventSystem& pointer, engine::Vector2 window, int* tapped = nullptr) {
    frontend::TapAudit audit(pointer, window);
    auto problems = audit.Check(engine::SceneManager::Get().loadedScenes());
    if (tapped) *tapped = audit.tappedButtons();
    return problems;
}

class TapAuditTest : public testing_support::GameFixture {
protected:
    engine::GameObject& accept() { return Find("PrivacyPanel/SubmitBtnClick"); }
    engine::GameObject& link() { return Find("PrivacyPanel/PolicyLinkOpen"); }
    // Puts the notice up by hand in place of the loading panel, then steps so that a frame runs
    // with the new panels before a test audits them.
    void ShowPrivacy() {
        RunUntilScene(shell::kSplashScene, 1);
        Find("Canvas/LoadingPanel").SetActive(false);
        Find("Canvas/PrivacyPanel").SetActive(true);
        Step();
    }
    // An image laid over the accept button: a clear catcher or a drawn card.
    engine::Image& Over(engine::Color color, engine::Vector2 size) {
        // The cover is made under the button's own parent at the same anchoredPosition, so it
        // lands on the button without any position worked out here.
        auto& panel = *accept().parent();
        auto& image = shell::UiBuilder(panel.scene())
                          .Image(panel, "Cover", "", accept().GetComponent<engine::RectTransform>()->anchoredPosition,
                                 size);
        image.color = color;
        return image;
    }
};

TEST_F(TapAuditTest, FindsWhatKeepsATapFromItsButton) {
    ShowPrivacy();
    int tapped = 0;
    // The audit must find nothing before anything is laid over the buttons, or the problems found
    // below would prove nothing about the cover.
    ASSERT_THAT(Audit(game.pointer(), kWindows[0], &tapped), IsEmpty());
    EXPECT_GE(tapped, 2) << "the notice's two buttons were tapped";

    auto& catcher = Over(engine::Color::clear(), {40, 40});
    EXPECT_THAT(Audit(game.pointer(), kWindows[0]), Contains(HasSubstr("SubmitBtnClick is covered at its centre by")));
    catcher.color = engine::Color::black();
    catcher.gameObject().GetComponent<engine::RectTransform>()->sizeDelta = {4000, 4000};
    EXPECT_THAT(Audit(game.pointer(), kWindows[0]), IsEmpty()) << "a drawn popup over a button hides it from sight";
    // Left active, the drawn cover would go on hiding both buttons and the overlap below would not
    // be reported.
    catcher.gameObject().SetActive(false);

    auto* linkRect = link().GetComponent<engine::RectTransform>();
    const auto* acceptRect = accept().GetComponent<engine::RectTransform>();
    // Moves the link so that it overlaps the accept button's edge but not its centre. With both
    // 200 wide and centred on their positions, the link would span 80 to 280 right of the accept
    // button's centre and take its last 20.
    linkRect->anchoredPosition = acceptRect->anchoredPosition + engine::Vector2{acceptRect->sizeDelta.x * 0.9f, 0};
    EXPECT_THAT(Audit(game.pointer(), kWindows[1]),
                Contains(HasSubstr("SubmitBtnClick clicks Canvas/PrivacyPanel/PolicyLinkOpen")))
        << "a button laid over another's edge takes its taps";
}

TEST_F(TapAuditTest, AShowingAdTakesTheTapsBeneathIt) {
    ShowPrivacy();
    auto& ads = engine::AdMediation::Get();
    ads.CreateMrec("probe", engine::BannerPosition::Centered);
    ads.ShowMrec("probe");
    EXPECT_THAT(Audit(game.pointer(), kWindows[0]), Contains(HasSubstr("lands on an ad")));
}

// Every picture of the screen gallery, as scripts/screens takes them: at each
// one, every button in sight is tapped in the window at its real size and at a
// larger one.
TEST(TapGalleryTest, EveryButtonInTheGalleryTakesItsTaps) {
    // A script that can't be opened reads as empty, and the count of pictures at the end keeps
    // that from passing.
    std::ifstream file(std::string(BUSLINE_SOURCE_DIR) + "/docs/screens/gallery.scn");
    std::stringstream script;
    script << file.rdbuf();
    const auto parsed = app::ScenarioParser::Parse(script.str());
    ASSERT_FALSE(parsed.error);
    testing_support::TempFolder data("tap-gallery");
    app::GameOptions options;
    // The folder is declared before the game, so it outlives the session that keeps its files
    // there.
    options.dataDir = data.path();
    app::GameSession game(options);
    std::map<std::string, std::vector<std::string>> problems;
    std::map<std::string, int> tapped;
    app::ScenarioHooks hooks;
    hooks.screenshot = [&](const std::string& path, std::string&) {
        const std::string picture = std::filesystem::path(path).filename().string();
        for (const auto window : kWindows) {
            // Taking the address of tapped[picture] makes the entry even when nothing is tapped,
            // so the map's size counts pictures. The second window's count replaces the first's,
            // while the problems of both windows add up.
            for (auto& problem : Audit(game.pointer(), window, &tapped[picture]))
                problems[picture].push_back(fmt::format("{}x{}: {}", window.x, window.y, problem));
        }
        // No picture is written here; true lets the script go on to its next step.
        return true;
    };
    std::ostringstream out;
    ASSERT_EQ(app::ScenarioRunner(game, out, hooks).Run(parsed.lines), app::ScenarioRunner::kPassed) << out.str();
    EXPECT_GE(tapped.size(), 24u) << "every picture was looked at";
    // The splash and the loading screens have nothing to tap.
    for (const auto& [picture, count] : tapped) {
        if (!picture.starts_with("splash") && !picture.starts_with("loading")) {
            EXPECT_GT(count, 0) << picture;
        }
    }
    // An entry exists only where a problem was pushed, so a run without problems skips this loop.
    for (const auto& [picture, found] : problems) EXPECT_THAT(found, IsEmpty()) << picture;
}

}  // namespace
