#pragma once

namespace engine {

// A scene loading in the background. Progress climbs to 0.9 while loading;
// with allowSceneActivation false it stops there and the old scene stays.
// Once allowed, the new scene replaces the old at the end of a frame, then
// progress is 1 and isDone true.
class AsyncOperation {
public:
    bool allowSceneActivation = true;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
};

}  // namespace engine
