#pragma once

#include <filesystem>
#include <string>

namespace app {

class GameSession;

// The window build's side of a run: the window (events, drawing, pacing, the
// mixer) and screenshots drawn by its renderer. It is a library of its own,
// loaded by FrontEndLibrary only when a run needs it, so a headless run loads
// no window, audio or font libraries.
class FrontEnd {
public:
    struct WindowOptions {
        bool drivesAds = true;
        std::filesystem::path screenshotFolder;
        // False where the host calls Frame() at the screen's rate (the browser).
        bool selfPaced = true;
    };

    virtual ~FrontEnd() = default;
    // Throws std::runtime_error when no window can be opened.
    virtual void OpenWindow(GameSession& game, const WindowOptions& options) = 0;
    // One frame at real speed in the open window.
    virtual void Frame() = 0;
    // The current frame as the window would show it, saved as a PNG; false with a reason.
    virtual bool SaveScreenshot(const std::string& file, std::string& error) = 0;
    // A one-line error in a message box; nothing without a display.
    virtual void ShowError(const std::string& line) = 0;
};

// The library's one entry point, unmangled so the loader finds it by name.
using CreateFrontEnd = FrontEnd*();
inline constexpr char kCreateFrontEndSymbol[] = "busline_create_frontend";

}  // namespace app
