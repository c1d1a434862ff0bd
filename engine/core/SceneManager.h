#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace engine {

using SceneBuilder = std::function<void(Scene&)>;
// Work a scene's build can have done while its asynchronous load waits (its
// meshes, its tables), started when the load is asked for, on a thread of its
// own: it must not touch the scenes. The load waits for it before building.
using ScenePreparer = std::function<std::shared_future<void>()>;

// The build list and the loaded scene. Loads are requested any time and
// applied at the end of the frame: the old scene's objects are destroyed
// (OnDisable, OnDestroy), except those kept with DontDestroyOnLoad, then the
// builder fills the new scene and it is activated.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();
    static SceneManager& Get();

    void AddToBuildList(std::string name, SceneBuilder builder, ScenePreparer prepare = {});
    int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
    int BuildIndexOf(std::string_view name) const;  // -1 when not in the list

    // Unknown names and indices are logged and ignored.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    Scene& GetActiveScene() { return *active_; }
    Scene& persistentScene() { return persistent_; }
    void DontDestroyOnLoad(GameObject& object);

    // Active scene first, then the kept objects.
    GameObject* Find(std::string_view path) const;
    GameObject* FindWithTag(std::string_view tag) const;
    const std::vector<Scene*>& loadedScenes() const { return loaded_; }

    // Frames an asynchronous load takes to reach 0.9.
    int asyncLoadFrames = 6;
    // Called after a new scene is activated (subsystems reset per-scene state).
    std::vector<std::function<void(Scene&)>> sceneLoaded;

    // Start runs once for each component that became live, before its first update.
    void QueueStart(Component& component) { pendingStarts_.emplace_back(&component); }
    void RunPendingStarts();

    // End of frame: queued destroys, then asynchronous load progress, then
    // the scene change requested this frame.
    void ApplyPendingChanges();

private:
    struct PendingAsync {
        int buildIndex;
        std::shared_ptr<AsyncOperation> op;
        std::shared_future<void> prepared;
        int framesLoaded = 0;
    };
    int Resolve(std::string_view name) const;
    bool ValidIndex(int buildIndex) const;
    std::shared_ptr<AsyncOperation> QueueAsync(int buildIndex);
    void AdvanceAsyncLoad();
    void Replace(int buildIndex);

    struct BuildEntry {
        std::string name;
        SceneBuilder builder;
        ScenePreparer prepare;
    };
    std::vector<BuildEntry> buildList_;
    Scene persistent_{"DontDestroyOnLoad", -1};
    std::unique_ptr<Scene> active_;
    std::vector<Scene*> loaded_;  // kept objects first, then the active scene
    std::optional<int> pendingLoad_;
    std::vector<PendingAsync> asyncQueue_;
    std::vector<Ref<Component>> pendingStarts_;
};

}  // namespace engine
