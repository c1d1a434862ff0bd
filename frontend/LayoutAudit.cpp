/*
 * Takes a snapshot of the UI elements in draw order and runs geometric checks over it, returning
 * one line of text per problem. An element's index in drawn_ is its depth: a higher index is drawn
 * later and lies on top, and the visibility tests rest on this. Check first collects, then
 * examines each element, and compares controls with each other last, because CheckControl fills
 * the list which that comparison reads. Rectangles are in canvas units with y up.
 */
#include "frontend/LayoutAudit.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/FrontEndHints.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IconName.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawOrder.h"
#include "engine/ui/ValueControl.h"
#include "engine/vehicle/JoystickControl.h"
#include "engine/vehicle/SteeringWheelControl.h"
#include "frontend/FontMetrics.h"

namespace frontend {
namespace {

// Also the least overlap, in each direction, that OverlapArea counts.
constexpr float kSlack = 0.5f;  // pixels of rounding allowed
// A 6-inch phone of 20:9 shows the canvas's short side (720 units, held
// either way) over about 62.5 mm; type smaller than 1.7 mm there (about 11
// points, the smallest phones' own screens use) cannot be read.
constexpr float kPhoneShortSideMm = 62.5f;
// On a canvas with a short side of 720, size 20 gives 20 * 62.5 / 720 = 1.74 mm and passes, while
// size 19 gives 1.65 mm and is reported.
constexpr float kReadableMm = 1.7f;

// Treats a disabled component like an absent one, so callers need only one null test.
template <class T>
const T* Live(const engine::GameObject& object) {
    const auto* component = object.GetComponent<T>();
    return component && component->enabled() ? component : nullptr;
}

bool IsControl(const engine::GameObject& object) {
    return Live<engine::Button>(object) || Live<engine::ValueControl>(object) ||
           Live<engine::SteeringWheelControl>(object) || Live<engine::JoystickControl>(object);
}

// The walk starts at the object itself, so a control counts as being inside a control.
bool InControl(const engine::GameObject& object) {
    for (const auto* at = &object; at; at = at->parent())
        if (IsControl(*at)) return true;
    return false;
}

// Steering wheels and joysticks are not listed, though IsControl knows them: they are reached only
// where their object also has an image that is a raycast target.
bool TakesPointer(const engine::GameObject& object) {
    const auto* image = Live<engine::Image>(object);
    return (image && image->raycastTarget) || Live<engine::Button>(object) || Live<engine::ValueControl>(object);
}

bool Within(const engine::GameObject& object, const engine::GameObject& ancestor) {
    for (const auto* at = &object; at; at = at->parent())
        if (at == &ancestor) return true;
    return false;
}

// Both sides must exceed the slack, so a strip 0.4 wide and 100 tall counts as no overlap,
// whatever its area.
float OverlapArea(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect both = a.Intersection(b);
    return both.width > kSlack && both.height > kSlack ? both.width * both.height : 0;
}

engine::Rect Clipped(const engine::Rect& rect, const engine::GameObject& object) {
    const auto clip = engine::RectMask::ClipOf(object);
    return clip ? rect.Intersection(*clip) : rect;
}

// A caption a player can read, or a drawn icon, on the button or inside it.
bool Labelled(const engine::GameObject& object) {
    if (const auto* text = Live<engine::Text>(object); text && !text->PlainText().empty()) return true;
    if (const auto* image = Live<engine::Image>(object); image && image->sprite.starts_with(engine::IconName::kPrefix))
        return true;
    const auto& children = object.children();
    // Each level tests its own active flag on the way down, so an inactive child hides its whole
    // branch from the search.
    return std::any_of(children.begin(), children.end(),
                       [](const engine::GameObject* child) { return child->activeSelf() && Labelled(*child); });
}

}  // namespace

std::vector<std::string> LayoutAudit::Check(const std::vector<engine::Scene*>& scenes) {
    problems_.clear();
    Collect(scenes);
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
        CheckBounds(i);
        CheckText(i);
        CheckControl(i);
        CheckCovered(i);
    }
    // Must follow the loop, which has by then put every reachable control into controls_.
    CheckOverlaps();
    return problems_;
}

void LayoutAudit::Collect(const std::vector<engine::Scene*>& scenes) {
    drawn_.clear();
    controls_.clear();
    for (auto* object : engine::UiDrawOrder::Collect(scenes)) {
        const auto* layout = object->GetComponent<engine::RectTransform>();
        // A fully transparent element is left out altogether, so it neither gets checked nor
        // covers what is below it.
        if (!layout || engine::CanvasGroup::EffectiveAlpha(*object) <= 0) continue;
        const engine::Rect rect = Clipped(layout->rect(), *object);
        // Nothing is left after masking, as with a row scrolled out of its list.
        if (rect.width <= 0 || rect.height <= 0) continue;
        // The clipped rectangle serves the tests of what is visible and reachable, the full one
        // those of size and text fit, which scrolling must not change.
        drawn_.push_back({object, rect, layout->rect()});
    }
}

int LayoutAudit::TopmostAt(engine::Vector2 point) const {
    // Counts down from the last drawn element; the decrement inside the condition lets the
    // unsigned index stop after 0 without wrapping.
    for (std::size_t i = drawn_.size(); i-- > 0;) {
        const auto& entry = drawn_[i];
        if (!entry.rect.Contains(point) || !TakesPointer(*entry.object)) continue;
        if (!engine::CanvasGroup::AllowsRaycasts(*entry.object)) continue;
        return static_cast<int>(i);
    }
    // No element takes the pointer here, which Seen reads as nothing covering the point.
    return -1;
}

// Reached at its centre, or covered there only by other controls (an
// overlap, reported as such) and by nothing that shields it, like a popup.
bool LayoutAudit::Reaches(std::size_t index) const {
    const auto& self = drawn_[index];
    const auto centre = self.rect.center();
    for (std::size_t above = index + 1; above < drawn_.size(); ++above) {
        const auto& entry = drawn_[above];
        // An element's own descendants do not shield it, such as the caption or icon inside a
        // button.
        if (!entry.rect.Contains(centre) || !TakesPointer(*entry.object) || Within(*entry.object, *self.object))
            continue;
        if (!engine::CanvasGroup::AllowsRaycasts(*entry.object)) continue;
        // A control on top does not end the search, so both stay in controls_ and CheckOverlaps
        // can name the pair.
        if (!InControl(*entry.object)) return false;
    }
    return TakesPointer(*self.object) && engine::CanvasGroup::AllowsRaycasts(*self.object);
}

bool LayoutAudit::Seen(std::size_t index) const {
    // Hidden only if the topmost pointer taker is drawn later and is not part of the element. For
    // a text at index 7, a panel at 5 is its background, while a popup at 9 hides it.
    const int top = TopmostAt(drawn_[index].rect.center());
    return top < 0 || static_cast<std::size_t>(top) <= index ||
           Within(*drawn_[static_cast<std::size_t>(top)].object, *drawn_[index].object);
}

void LayoutAudit::CheckControl(std::size_t index) {
    const auto& [object, rect, full] = drawn_[index];
    // Controls behind a popup stop here and so take no part in CheckOverlaps either.
    if (!IsControl(*object) || !Reaches(index)) return;
    controls_.push_back(index);
    const std::string path = object->path();
    // Measures the laid-out size, so a button half scrolled out of a list is not called too small.
    if (std::min(full.width, full.height) < engine::FrontEndHints::Current().minTouch - kSlack)
        problems_.push_back(fmt::format("{} is {:.0f}x{:.0f}, smaller than a finger", path, full.width, full.height));
    for (const auto& zone : adZones_)
        if (OverlapArea(rect, zone) > 0) problems_.push_back(path + " lies under a showing ad");
    if (Live<engine::Button>(*object) && !Labelled(*object))
        problems_.push_back(path + " has neither caption nor icon");
}

void LayoutAudit::CheckText(std::size_t index) {
    const auto& [object, rect, full] = drawn_[index];
    const auto* text = Live<engine::Text>(*object);
    if (!text || text->PlainText().empty() || !Seen(index)) return;
    // Converts the font size from canvas units to millimetres by the canvas's shorter side, so the
    // result is the same for portrait and landscape.
    const float phoneMm = static_cast<float>(text->fontSize) * kPhoneShortSideMm / std::min(canvas_.x, canvas_.y);
    if (phoneMm < kReadableMm)
        problems_.push_back(fmt::format("{}: \"{}\" at size {} is {:.1f} mm on a 6-inch phone, too small to read",
                                        object->path(), text->PlainText(), text->fontSize, phoneMm));
    // Independent of the size test above: one text can be reported both as too small and as not
    // fitting.
    if (fonts_.Fits(text->text, full.size(), text->fontSize)) return;
    problems_.push_back(fmt::format("{}: \"{}\" does not fit {:.0f}x{:.0f} at size {}", object->path(),
                                    text->PlainText(), full.width, full.height, text->fontSize));
}

void LayoutAudit::CheckBounds(std::size_t index) {
    const auto& [object, rect, full] = drawn_[index];
    const bool shows = Live<engine::Image>(*object) || Live<engine::Text>(*object) || IsControl(*object);
    if (!shows || !Seen(index)) return;
    // On a canvas 720 wide, an element at x 700 with width 100 ends at 800 and goes on to be
    // reported; at x 720 it is wholly outside and the next test lets it pass.
    if (rect.x >= -kSlack && rect.y >= -kSlack && rect.xMax() <= canvas_.x + kSlack &&
        rect.yMax() <= canvas_.y + kSlack)
        return;
    // Wholly outside is parked out of view (a header waiting to slide in); only a cut-off element is wrong.
    if (rect.xMax() <= 0 || rect.yMax() <= 0 || rect.x >= canvas_.x || rect.y >= canvas_.y) return;
    problems_.push_back(fmt::format("{} at ({:.0f}, {:.0f}) {:.0f}x{:.0f} leaves the canvas", object->path(), rect.x,
                                    rect.y, rect.width, rect.height));
}

// Where a label's words are drawn: its line, placed as aligned, when it is
// one line; its whole box when it wraps.
engine::Rect LayoutAudit::Ink(const engine::Text& text, const engine::Rect& box) {
    const float width = fonts_.LineWidth(text.text, text.fontSize);
    // A line wider than the box will wrap, and its words may then be anywhere in it.
    if (width > box.width) return box;
    const float height = std::min(fonts_.LineHeight(text.fontSize, false), box.height);
    const int column = static_cast<int>(text.alignment) % 3;
    const int row = static_cast<int>(text.alignment) / 3;
    const float x = box.x + (box.width - width) * static_cast<float>(column) / 2;
    // With y up, row 0 puts the line against the top edge, and each further row lowers it by half
    // the spare height.
    const float y = box.yMax() - height - (box.height - height) * static_cast<float>(row) / 2;
    return {x, y, width, height};
}

// A card or a label's words smaller than the screen that an ad or a control
// drawn later hides in part (a full-screen panel lies under the banner by design).
void LayoutAudit::CheckCovered(std::size_t index) {
    const auto& [object, rect, full] = drawn_[index];
    const auto* text = Live<engine::Text>(*object);
    const bool label = text && !text->PlainText().empty();
    const auto* image = Live<engine::Image>(*object);
    // Images inside a control are part of its look; CheckControl already tests the control itself
    // against the ads.
    const bool card = image && image->color.a > 0 && !InControl(*object);
    if ((!label && !card) || IsControl(*object) || !Seen(index)) return;
    if (rect.width >= canvas_.x - kSlack && rect.height >= canvas_.y - kSlack) return;
    // A label is judged by its words, so an ad or button over the empty part of a wide text box is
    // not reported.
    const engine::Rect shown = label ? Ink(*text, rect) : rect;
    for (const auto& zone : adZones_)
        if (OverlapArea(shown, zone) > 0) problems_.push_back(object->path() + " lies under a showing ad");
    // Cards are compared with ads only, since controls normally sit on them. A control's own
    // caption is skipped as well.
    if (!label || InControl(*object)) return;
    for (std::size_t above = index + 1; above < drawn_.size(); ++above) {
        const auto& entry = drawn_[above];
        // A control nested in the label's object is part of it and does not count as covering it.
        if (!IsControl(*entry.object) || Within(*entry.object, *object) || OverlapArea(shown, entry.rect) <= 0)
            continue;
        problems_.push_back(object->path() + " lies partly under " + entry.object->path());
    }
}

void LayoutAudit::CheckOverlaps() {
    for (std::size_t a = 0; a < controls_.size(); ++a) {
        // Starting after a visits each pair once, and the first name in the message is the control
        // drawn earlier.
        for (std::size_t b = a + 1; b < controls_.size(); ++b) {
            const auto& first = drawn_[controls_[a]];
            const auto& second = drawn_[controls_[b]];
            // Nested controls overlap by construction.
            if (Within(*first.object, *second.object) || Within(*second.object, *first.object)) continue;
            if (OverlapArea(first.rect, second.rect) <= 0) continue;
            problems_.push_back(first.object->path() + " overlaps " + second.object->path());
        }
    }
}

}  // namespace frontend
