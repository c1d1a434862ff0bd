/*
 * Checks, records and opens URLs, and passes background changes on to the game. An accepted URL
 * goes to the host's linkOpener if one is set, otherwise to a child process that isn't waited for.
 * Its exit status is collected later, at the next launch, by TakeFailedOpen or in the destructor,
 * so a failed open shows up only after OpenURL has returned true. Background changes go to
 * components first and to the focusChanged listeners last.
 */
#include "engine/core/Application.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

// POSIX leaves this declaration to the program; Launch passes it on so the opener inherits this
// process's environment.
extern char** environ;

namespace engine {
namespace {

constexpr const char* kTag = "Application";
constexpr std::string_view kSchemes[] = {"http://", "https://"};
constexpr unsigned char kFirstPrintable = 0x21;  // after the space
constexpr unsigned char kDelete = 0x7f;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        // tolower is undefined for negative values, which a plain char above 0x7f can be, hence
        // the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Bytes from 0x80 up pass, so unescaped UTF-8 in a URL is accepted.
bool IsUrlCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= kFirstPrintable && byte != kDelete;
}

// Refusal reason, or empty when the URL may be opened.
std::string_view Refusal(std::string_view url) {
    const auto scheme = std::find_if(std::begin(kSchemes), std::end(kSchemes),
                                     [&](std::string_view s) { return StartsWithNoCase(url, s); });
    if (scheme == std::end(kSchemes)) return "only http and https URLs are opened";
    if (url.size() == scheme->size()) return "the URL names no host";
    if (!std::all_of(url.begin(), url.end(), IsUrlCharacter)) return "the URL holds spaces or control characters";
    return {};
}

// The URL as it may appear on one log line.
std::string Printable(std::string_view url) {
    std::string shown(url);
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return !IsUrlCharacter(c); }, '?');
    return shown;
}

// Holds Refs instead of raw pointers, so that StillLive can tell when a hook has destroyed a
// component later in the list.
std::vector<Ref<Component>> LiveComponents() {
    std::vector<Ref<Component>> live;
    for (Scene* scene : SceneManager::Get().loadedScenes())
        for (const auto& object : scene->objects()) {
            if (!object->activeInHierarchy()) continue;
            for (const auto& component : object->components())
                if (component->isActiveAndEnabled()) live.emplace_back(component.get());
        }
    return live;
}

bool StillLive(const Ref<Component>& component) { return component && component->isActiveAndEnabled(); }

}  // namespace

Application::Application(std::filesystem::path persistentDataPath, bool headless)
    : startsUrlOpener(!headless), persistentDataPath_(std::move(persistentDataPath)) {}

// Doesn't block: an opener that is still running is left to run.
Application::~Application() { ReapFinishedChildren(); }

Application& Application::Get() { return Engine::Current().application(); }

bool Application::OpenURL(const std::string& url) {
    const std::string_view refusal = Refusal(url);
    if (!refusal.empty()) {
        Log::Tagged(kTag, fmt::format("refused to open '{}': {}", Printable(url), refusal));
        return false;
    }
    // Recorded before launching, so the URL is listed even if the opener fails to start. A
    // headless run stops here and reports success.
    openedUrls_.push_back(url);
    return !startsUrlOpener || Launch(url);
}

bool Application::Launch(const std::string& url) {
    if (linkOpener) return linkOpener(url);
#ifdef __EMSCRIPTEN__
    // A page has no programs to start: its host sets the opener.
    Log::Tagged(kTag, "no way to open a link here");
    return false;
#else
    ReapFinishedChildren();
    // argv takes non-const char pointers, so both strings are copied into locals that outlive the
    // spawn call.
    std::string program = urlOpener;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failure = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failure != 0) {
        // posix_spawnp returns the error number itself, so strerror gets that value and not errno.
        Log::Tagged(kTag, fmt::format("cannot start {}: {}", urlOpener, std::strerror(failure)));
        return false;
    }
    children_.push_back(child);
    return true;
#endif
}

// The opener is not waited for; finished ones are collected so none lingers
// as a zombie, and one that did not succeed is remembered.
void Application::ReapFinishedChildren() {
    std::erase_if(children_, [this](pid_t child) {
        int status = 0;
        const pid_t reaped = ::waitpid(child, &status, WNOHANG);
        // Zero means the child is still running, so it stays in the list for a later pass.
        if (reaped == 0) return false;
        // Death by a signal counts as failure, like a nonzero exit code. If waitpid itself fails,
        // the child is dropped without being reported.
        if (reaped == child && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            openFailed_ = true;
            Log::Tagged(kTag, fmt::format("{} could not open the URL", urlOpener));
        }
        return true;
    });
}

bool Application::TakeFailedOpen() {
    // Collects first, so an opener that has just ended is counted now. Several failures since the
    // last call give a single true.
    ReapFinishedChildren();
    return std::exchange(openFailed_, false);
}

void Application::SetQualityLevel(int level) { qualityLevel_ = std::clamp(level, kLowestQuality, kHighestQuality); }

void Application::SetInBackground(bool value) {
    if (value == inBackground_) return;
    // Set before any hook runs, so hooks see the new state and a nested call with the same value
    // returns at once.
    inBackground_ = value;
    // Gathered first: a hook may create, disable or destroy objects.
    const auto components = LiveComponents();
    // Liveness is checked again right before each call, since an earlier hook may have disabled or
    // destroyed the component. Components created by a hook aren't in the list and get neither
    // call.
    for (const auto& component : components)
        if (StillLive(component)) component->OnApplicationPause(value);
    for (const auto& component : components)
        if (StillLive(component)) component->OnApplicationFocus(!value);
    // Iterates over a copy, because a listener that adds to focusChanged could reallocate the
    // vector during the loop.
    const auto listeners = focusChanged;
    for (const auto& listener : listeners)
        if (listener) listener(value);
}

}  // namespace engine
