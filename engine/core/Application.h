#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class ScreenOrientation { LandscapeLeft, Portrait };
// What the game runs on; some SDKs ask the player things only on iOS.
enum class RuntimePlatform { Desktop, Android, IOS };

// The running app as the game sees it: where it keeps its files, what it is
// called, opening web pages, quitting, and going to and returning from the
// background. Headless runs only record the URLs they would open.
class Application {
public:
    static constexpr int kNeverSleep = -1;
    // Follow the system's screen-dimming setting.
    static constexpr int kSystemSleepSetting = -2;
    static constexpr int kLowestQuality = 0;
    static constexpr int kHighestQuality = 6;
    static constexpr int kDefaultQuality = 2;

    Application(std::filesystem::path persistentDataPath, bool headless);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    static Application& Get();

    // The data folder (save file, store, log); empty in unit tests.
    const std::filesystem::path& persistentDataPath() const { return persistentDataPath_; }
    std::string identifier = "com.busline.game";
    RuntimePlatform platform = RuntimePlatform::Desktop;

    // Opens an http:// or https:// URL in the desktop's browser (xdg-open,
    // never through a shell). Anything else, or a URL with spaces or control
    // characters, is refused with a log line. Accepted URLs are recorded.
    // False, with a log line, when the URL is refused or the opener cannot be started.
    bool OpenURL(const std::string& url);
    // The program OpenURL hands an accepted URL to, and whether it starts it
    // at all: a headless run records the URL and starts nothing.
    std::string urlOpener = "xdg-open";
    bool startsUrlOpener;
    // Where the host opens an accepted URL itself (the browser build opens a
    // tab), instead of starting urlOpener; false when it could not.
    std::function<bool(const std::string& url)> linkOpener;
    // Whether an opener started earlier has since ended in failure (it found
    // no browser to hand the URL to); each failure is told once.
    bool TakeFailedOpen();
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    // The frame loop's owner ends the run after the current frame.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    // Seconds of inactivity before the screen dims, or kNeverSleep / kSystemSleepSetting.
    int sleepTimeout = kSystemSleepSetting;
    int qualityLevel() const { return qualityLevel_; }
    // Clamped to [kLowestQuality, kHighestQuality].
    void SetQualityLevel(int level);

    bool inBackground() const { return inBackground_; }
    // On a change, every live component in the loaded scenes gets
    // OnApplicationPause(inBackground), then every one gets
    // OnApplicationFocus(!inBackground), then focusChanged's listeners run.
    void SetInBackground(bool value);
    std::vector<std::function<void(bool inBackground)>> focusChanged;

private:
    bool Launch(const std::string& url);
    void ReapFinishedChildren();

    std::filesystem::path persistentDataPath_;
    bool quitRequested_ = false;
    bool inBackground_ = false;
    int qualityLevel_ = kDefaultQuality;
    std::vector<std::string> openedUrls_;
    std::vector<pid_t> children_;
    bool openFailed_ = false;
};

}  // namespace engine
