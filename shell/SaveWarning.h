#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace shell {

// A strip at the bottom of every scene tells the player that progress will
// not be saved: from the start when the store cannot be written at all (a
// read-only file or folder), and for as long as its writes, or the save
// file's, fail (a full disk), while the progress is kept in memory and the
// writes retried. When they go through again the strip says so for a few
// seconds, then goes. It lives in the objects kept across loads and takes no
// input.
class SaveWarning {
public:
    static constexpr const char* kText = "Progress will not be saved: the save file cannot be written";
    static constexpr const char* kSavedAgainText = "Progress is saved again";
    static constexpr double kSavedAgainSeconds = 3.0;

    // After each frame, `seconds` being the frame's length; `othersUnsaved`
    // when another file of the player's could not be written.
    void Update(double seconds, bool othersUnsaved);

private:
    void Show(const char* text);

    engine::Ref<engine::GameObject> strip_;
    engine::Ref<engine::Text> label_;
    bool warning_ = false;
    double savedAgainFor_ = 0;
};

}  // namespace shell
