// The front-end library's entry: the SDL window and its screenshots behind
// app::FrontEnd. Built into the library the window build loads, and into the
// browser's program.
#include <memory>

#include "app/FrontEnd.h"
#include "app/GameSession.h"
#include "frontend/AdOverlay.h"
#include "frontend/ErrorBox.h"
#include "frontend/GameWindow.h"
#include "frontend/Screenshot.h"

namespace {

class WindowFrontEnd final : public app::FrontEnd {
public:
    void OpenWindow(app::GameSession& game, const WindowOptions& options) override {
        frontend::GameWindow::Options windowOptions;
        windowOptions.drivesAds = options.drivesAds;
        windowOptions.screenshotFolder = options.screenshotFolder;
        windowOptions.selfPaced = options.selfPaced;
        window_ = std::make_unique<frontend::GameWindow>(
            game.pointer(), [&game] { game.StepFrame(); }, windowOptions);
    }
    void Frame() override { window_->Frame(); }
    // Without a window no ad is driven: a script decides how its ads end.
    bool SaveScreenshot(const std::string& file, std::string& error) override {
        return frontend::Screenshot::Save(file, window_ ? window_->ads() : scriptedAds_, error);
    }

    void ShowError(const std::string& line) override { frontend::ErrorBox::Show(line); }

private:
    const frontend::AdOverlay scriptedAds_{false};
    std::unique_ptr<frontend::GameWindow> window_;
};

}  // namespace

extern "C" app::FrontEnd* busline_create_frontend() { return new WindowFrontEnd(); }
