#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {
class GameObject;
class Text;
class Scene;
}  // namespace engine

namespace frontend {

class FontMetrics;

// Looks at the UI of the loaded scenes as a player sees it now and lists what
// is wrong: two visible controls overlapping, a text that does not fit its
// box (measured with the real font) or too small to read on a 6-inch phone,
// anything outside the canvas, a control smaller than a finger or under a
// showing ad, a card or a label under an ad or partly under a control, a
// button with neither caption nor icon. A control is visible when the
// pointer at its centre reaches it or another control; a text when nothing
// drawn over it takes the pointer there.
class LayoutAudit {
public:
    LayoutAudit(FontMetrics& fonts, engine::Vector2 canvasSize, std::vector<engine::Rect> adZones)
        : fonts_(fonts), canvas_(canvasSize), adZones_(std::move(adZones)) {}

    std::vector<std::string> Check(const std::vector<engine::Scene*>& scenes);

private:
    struct Entry {
        engine::GameObject* object;
        engine::Rect rect;  // clipped by the masks above it
        engine::Rect full;  // as laid out
    };

    void Collect(const std::vector<engine::Scene*>& scenes);
    int TopmostAt(engine::Vector2 point) const;
    bool Reaches(std::size_t index) const;
    bool Seen(std::size_t index) const;
    void CheckControl(std::size_t index);
    void CheckText(std::size_t index);
    void CheckBounds(std::size_t index);
    void CheckCovered(std::size_t index);
    engine::Rect Ink(const engine::Text& text, const engine::Rect& box);
    void CheckOverlaps();

    FontMetrics& fonts_;
    engine::Vector2 canvas_;
    std::vector<engine::Rect> adZones_;
    std::vector<Entry> drawn_;
    std::vector<std::size_t> controls_;
    std::vector<std::string> problems_;
};

}  // namespace frontend
