/*
 * Holds the build list, the active scene and the persistent scene of kept objects, and changes
 * scenes only in ApplyPendingChanges. Direct loads leave an index in pendingLoad_, while
 * asynchronous ones queue and advance one at a time from the front. Both end in Replace, which
 * clears the old scene, builds the new one and activates it.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Log.h"

namespace engine {

SceneManager& SceneManager::Get() { return Engine::Current().scenes(); }

SceneManager::SceneManager() : active_(std::make_unique<Scene>("Untitled", -1)), loaded_{&persistent_, active_.get()} {
    persistent_.Activate();
    active_->Activate();
}

SceneManager::~SceneManager() {
    // The active scene goes first, while kept objects still exist. The persistent one is then
    // cleared by hand, because members declared after it would be destroyed before it.
    active_.reset();
    persistent_.Clear();
}

void SceneManager::AddToBuildList(std::string name, SceneBuilder builder, ScenePreparer prepare) {
    buildList_.push_back({std::move(name), std::move(builder), std::move(prepare)});
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    const auto it = std::find_if(buildList_.begin(), buildList_.end(),
                                 [&](const BuildEntry& entry) { return entry.name == name; });
    return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

int SceneManager::Resolve(std::string_view name) const {
    const int index = BuildIndexOf(name);
    if (index < 0) Log::Get().Write(fmt::format("[SceneManager] scene '{}' is not in the build list", name));
    return index;
}

bool SceneManager::ValidIndex(int buildIndex) const {
    if (buildIndex >= 0 && buildIndex < sceneCountInBuildSettings()) return true;
    Log::Get().Write(fmt::format("[SceneManager] build index {} is not in the build list", buildIndex));
    return false;
}

void SceneManager::LoadScene(std::string_view name) {
    const int index = Resolve(name);
    // A later request in the same frame replaces this one.
    if (index >= 0) pendingLoad_ = index;
}

void SceneManager::LoadScene(int buildIndex) {
    if (ValidIndex(buildIndex)) pendingLoad_ = buildIndex;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return QueueAsync(Resolve(name));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return QueueAsync(ValidIndex(buildIndex) ? buildIndex : -1);
}

// An unknown scene (-1) gives an operation that never completes, never a null.
std::shared_ptr<AsyncOperation> SceneManager::QueueAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (buildIndex < 0) return op;
    const ScenePreparer& prepare = buildList_[static_cast<std::size_t>(buildIndex)].prepare;
    // Preparation starts at the request, even when other loads are ahead in the queue.
    asyncQueue_.push_back({buildIndex, op, prepare ? prepare() : std::shared_future<void>{}});
    return op;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.parent()) object.SetParent(nullptr, true);
    object.MoveToScene(persistent_);
}

GameObject* SceneManager::Find(std::string_view path) const {
    if (auto* found = active_->Find(path)) return found;
    return persistent_.Find(path);
}

GameObject* SceneManager::FindWithTag(std::string_view tag) const {
    if (auto* found = active_->FindWithTag(tag)) return found;
    return persistent_.FindWithTag(tag);
}

// A Start may bring more components to life, so batches are swapped out and run until none is
// left.
void SceneManager::RunPendingStarts() {
    while (!pendingStarts_.empty()) {
        for (auto& ref : std::exchange(pendingStarts_, {}))
            if (ref) ref->RunStartIfPending();
    }
}

void SceneManager::ApplyPendingChanges() {
    persistent_.FlushDestroyed();
    active_->FlushDestroyed();
    AdvanceAsyncLoad();
    if (!pendingLoad_) return;
    const int index = *pendingLoad_;
    // Reset before Replace, so a load requested by a hook or the builder survives for the next
    // call.
    pendingLoad_.reset();
    Replace(index);
}

void SceneManager::AdvanceAsyncLoad() {
    if (asyncQueue_.empty()) return;
    PendingAsync& front = asyncQueue_.front();
    constexpr float kLoadedProgress = 0.9f;
    // With 6 frames, progress goes 0.15, 0.3 and so on to 0.9, and stays there until activation is
    // allowed. Loads behind this one wait as well.
    front.framesLoaded = std::min(front.framesLoaded + 1, asyncLoadFrames);
    front.op->progress_ = kLoadedProgress * static_cast<float>(front.framesLoaded) /
                          static_cast<float>(asyncLoadFrames);
    if (front.framesLoaded < asyncLoadFrames || !front.op->allowSceneActivation) return;
    // Blocking, so the frame the scene arrives on never depends on the worker's pace.
    if (front.prepared.valid()) front.prepared.wait();
    // Copied and removed first, since code run by Replace may queue another load and invalidate
    // `front`.
    const PendingAsync done = front;
    asyncQueue_.erase(asyncQueue_.begin());
    Replace(done.buildIndex);
    done.op->progress_ = 1;
    done.op->done_ = true;
}

// Systems are told while the old scene is still whole.
void SceneManager::Replace(int buildIndex) {
    for (auto* system : FrameLoop::Get().systems()) system->SceneUnloading(*active_);
    // Cleared before the assignment below, so destroy hooks still find the old scene as the active
    // one.
    active_->Clear();
    const BuildEntry& entry = buildList_[buildIndex];
    active_ = std::make_unique<Scene>(entry.name, buildIndex);
    // The last slot is the active scene's; it is updated before the builder can read the list.
    loaded_.back() = active_.get();
    entry.builder(*active_);
    active_->Activate();
    for (auto& listener : sceneLoaded) listener(*active_);
}

}  // namespace engine
