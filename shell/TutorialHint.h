#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"

namespace shell {

// A tutorial bubble that teaches, then steps aside: once the player has done
// what it says (`done`), it fades out for the rest of the level, and the store
// counts the level under `storeKey`. After kLevelsToLearn such levels it
// shows only as a small reminder: `reminder` in a bubble of `reminderSize`,
// without its pointer. Needs a CanvasGroup on its object to fade. While the
// goal (`goal`: where it shows on the canvas, if it does) would lie under the
// bubble, the bubble stands at `clearPosition` instead; its pointer stays
// over the control it points at.
class TutorialHint : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.6f;
    static constexpr int kLevelsToLearn = 3;
    static constexpr float kGoalMargin = 40;  // canvas pixels kept between the goal and the bubble

    std::function<bool()> done;
    std::string storeKey;
    std::string reminder;
    engine::Vector2 reminderSize;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> pointer;
    std::function<std::optional<engine::Vector2>()> goal;
    engine::Vector2 clearPosition;

    // The levels on which the player has done what the hint with this key says.
    static int LevelsDone(const std::string& storeKey);
    bool reminding() const { return reminding_; }
    bool fading() const { return fading_; }
    bool movedAside() const { return movedAside_; }

    void Start() override;
    void Update() override;

private:
    void Remind();
    void Fade();
    void KeepClearOfTheGoal();
    void MoveTo(engine::Vector2 position);

    bool reminding_ = false;
    bool fading_ = false;
    bool movedAside_ = false;
    engine::Vector2 usualPosition_;
};

}  // namespace shell
