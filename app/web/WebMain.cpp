// The browser's entry. The page's canvas is the window and the browser calls
// one frame per animation frame. The data folder lies in IndexedDB
// (BrowserStorage), so progress survives a reload. With ?script=FILE in the
// page's address the page plays that packed scenario headless instead, as the
// native runner does, and reports its exit code to the page. A test playing
// the page with real touches asks the game what a scenario would through
// busline_line, busline_locate and busline_pref_int.
#include <emscripten.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/DataFolder.h"
#include "app/FrontEnd.h"
#include "app/GameSession.h"
#include "app/ObjectFinder.h"
#include "app/ScenarioFile.h"
#include "app/ScenarioParser.h"
#include "app/ScenarioRunner.h"
#include "app/web/BrowserStorage.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefsStore.h"
#include "engine/ui/RectTransform.h"

extern "C" app::FrontEnd* busline_create_frontend();

namespace {

constexpr char kDataFolder[] = "/busline";
// Scenarios play on a fresh folder each, as the native suite's do, away from the player's.
constexpr char kScenarioFolder[] = "/scenario-data";

struct Page {
    std::unique_ptr<app::GameSession> game;
    std::unique_ptr<app::FrontEnd> frontEnd;
    app::BrowserStorage storage{kDataFolder};
};

Page& ThePage() {
    static Page page;
    return page;
}

// The page's own JavaScript, which clang-format would read as C++.
// clang-format off
EM_JS(void, ShowError, (const char* line), { Module.buslineError(UTF8ToString(line)); });
EM_JS(void, ReportScenario, (int code), { Module.buslineScenarioDone(code); });
// A tab of its own, which a pop-up blocker may refuse. Asked for with
// "noopener" the browser would open it and still answer null, so the tab is
// cut from the game's page by hand.
EM_JS(int, OpenTab, (const char* url), {
    const tab = window.open(UTF8ToString(url), '_blank');
    if (!tab) return 0;
    tab.opener = null;
    return 1;
});
// clang-format on

void Frame() {
    Page& page = ThePage();
    page.frontEnd->Frame();
    page.storage.SyncIfWritten();
    if (page.game->finished()) emscripten_cancel_main_loop();
}

void Play(bool fresh, bool scripted) {
    app::GameOptions options;
    options.headless = false;
    options.dataDir = kDataFolder;
    options.logToStderr = true;
    if (fresh) app::ClearGameFiles(options.dataDir);
    Page& page = ThePage();
    page.game = std::make_unique<app::GameSession>(options);
    engine::Application::Get().linkOpener = [](const std::string& url) { return OpenTab(url.c_str()) != 0; };
    page.frontEnd.reset(busline_create_frontend());
    app::FrontEnd::WindowOptions window;
    window.screenshotFolder = options.dataDir / "screenshots";
    window.selfPaced = false;
    // A test that plays the page decides how its ads end, as a script does in the window.
    window.drivesAds = !scripted;
    page.frontEnd->OpenWindow(*page.game, window);
    emscripten_set_main_loop(Frame, 0, false);
}

int PlayScenario(const std::filesystem::path& script) {
    app::GameOptions options;
    options.dataDir = std::filesystem::path(kScenarioFolder) / script.stem();
    std::filesystem::create_directories(options.dataDir);
    app::GameSession game(options);
    return app::RunScenarioFile(game, script, std::cout);
}

}  // namespace

// One scenario line that takes no time (expect, ads, set pref, dump) run
// against the page's game; the runner's exit code. Quiet: nothing printed,
// for a test polling until something holds.
extern "C" EMSCRIPTEN_KEEPALIVE int busline_line(const char* line, int quiet) {
    Page& page = ThePage();
    const auto parsed = app::ScenarioParser::Parse(line);
    if (!page.game || parsed.error) return app::ScenarioRunner::kScriptError;
    std::ostringstream discarded;
    return app::ScenarioRunner(*page.game, quiet ? discarded : std::cout).Run(parsed.lines);
}

// Where a scenario's tap on PATH lands, as "X Y" in canvas pixels from the
// bottom left; empty when there is no such rectangle.
extern "C" EMSCRIPTEN_KEEPALIVE const char* busline_locate(const char* path) {
    static std::string where;
    where.clear();
    const auto found = app::ObjectFinder::Find(path);
    const auto* rect = found.object ? found.object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return where.c_str();
    const engine::Vector2 centre = rect->center();
    where = std::to_string(centre.x) + " " + std::to_string(centre.y);
    return where.c_str();
}

// A stored whole number, so a test can see it kept across a reload; 0 when absent.
extern "C" EMSCRIPTEN_KEEPALIVE int busline_pref_int(const char* key) { return engine::PrefsStore::Get().GetInt(key); }

// Called by the page once the data folder has been read back from IndexedDB.
extern "C" EMSCRIPTEN_KEEPALIVE void busline_start(const char* script, int fresh, int scripted) {
    try {
        if (*script) return ReportScenario(PlayScenario(script));
        Play(fresh != 0, scripted != 0);
    } catch (const std::runtime_error& e) {
        std::cerr << e.what() << '\n';
        ShowError(e.what());
    }
}

int main() {
    ThePage().storage.Mount();
    return 0;
}
