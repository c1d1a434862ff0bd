#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace utilities {

// Greys out a locked button's contents: 0.3 s after it is switched on (or
// asked), a button that cannot be pressed has every child image tinted
// `fade_out` and every child text tinted and emptied. A button unlocked
// while it shows (a level opened by a rewarded ad) gets its looks back.
class Snister : public engine::Component {
public:
    static constexpr float kDelaySeconds = 0.3f;

    engine::Color fade_out{0.5f, 0.5f, 0.5f, 1};

    void OnEnable() override { fade_out_childs(); }
    void Update() override;
    void fade_out_childs();

private:
    struct FadedImage {
        engine::Ref<engine::Image> image;
        engine::Color color;
    };
    struct FadedText {
        engine::Ref<engine::Text> text;
        engine::Color color;
        std::string words;
    };

    engine::Routine FadeAfterDelay();
    void Fade();
    bool Pressable() const;
    bool Faded() const { return !images_.empty() || !texts_.empty(); }
    void Restore();

    std::vector<FadedImage> images_;
    std::vector<FadedText> texts_;
};

}  // namespace utilities
