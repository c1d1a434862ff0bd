/*
 * Tries the two special forms first, then collects path matches over the loaded scenes. Active and
 * inactive matches are kept apart, and one of the lists goes to Pick, which accepts a single
 * candidate and otherwise names them all in the error.
 */
#include "app/ObjectFinder.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/vehicle/Vehicle.h"

namespace app {
namespace {

constexpr std::string_view kTagPrefix = "@tag:";
constexpr std::string_view kPlayer = "@player";

// The character before the suffix must be '/', so whole names match: "Play" fits "Menu/Play",
// where index 4 is the slash, but not "Menu/AutoPlay".
bool EndsWithPath(const std::string& full, std::string_view suffix) {
    if (full == suffix) return true;
    return full.size() > suffix.size() && full.ends_with(suffix) && full[full.size() - suffix.size() - 1] == '/';
}

ObjectFinder::Result Pick(const std::vector<engine::GameObject*>& candidates, std::string_view path) {
    if (candidates.size() == 1) return {candidates.front(), "", 1};
    const int count = static_cast<int>(candidates.size());
    std::string names;
    for (auto* candidate : candidates) names += "\n    " + candidate->path();
    return {nullptr, fmt::format("'{}' matches {} objects:{}", path, count, names), count};
}

}  // namespace

ObjectFinder::Result ObjectFinder::Find(std::string_view path) {
    auto& scenes = engine::SceneManager::Get();
    if (path == kPlayer) {
        if (auto* player = engine::Vehicle::ActivePlayer()) return {&player->gameObject(), "", 1};
        return {nullptr, "no player vehicle is active", 0};
    }
    if (path.starts_with(kTagPrefix)) {
        const std::string_view tag = path.substr(kTagPrefix.size());
        if (auto* tagged = scenes.FindWithTag(tag)) return {tagged, "", 1};
        return {nullptr, fmt::format("no active object is tagged '{}'", tag), 0};
    }
    std::vector<engine::GameObject*> active;
    std::vector<engine::GameObject*> inactive;
    for (auto* scene : scenes.loadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (object->pendingDestroy() || !EndsWithPath(object->path(), path)) continue;
            (object->activeInHierarchy() ? active : inactive).push_back(object.get());
        }
    }
    // Inactive objects count only when no active one matches, so one active object and two
    // inactive namesakes still resolve. Two active matches are an error.
    if (!active.empty()) return Pick(active, path);
    if (!inactive.empty()) return Pick(inactive, path);
    return {nullptr, fmt::format("no object matches '{}'", path), 0};
}

}  // namespace app
