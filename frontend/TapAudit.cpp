/*
 * Presses and releases the left mouse button over the usable buttons in the given scenes and
 * returns one line of text for each wrong result. Check swaps each button's listeners for a click
 * counter, hands the buttons one by one to Probe, then puts the listeners and the input back.
 * Probe first decides whether a button can be seen and reached, then sends its points through Tap
 * and reads the counters. Those counters, kept in one vector shared by all probes, are the only
 * way a tap's effect comes back.
 */
#include "frontend/TapAudit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawOrder.h"
#include "engine/ui/ValueControl.h"
#include "frontend/AdOverlay.h"
#include "frontend/FrameRenderer.h"
#include "frontend/InputMapper.h"
#include "frontend/Letterbox.h"

namespace frontend {
namespace {}  // namespace

// A button tapped, its own listeners set aside meanwhile, and the clicks it took.
struct TapAudit::Tapped {
    engine::Button* button;
    // Holds the real listeners from the swap in Check until they are moved back.
    engine::UiEvent<> listeners;
    int clicks = 0;
};

namespace {

bool Usable(const engine::Button& button) {
    return button.isActiveAndEnabled() && button.interactable &&
           engine::CanvasGroup::AllowsInteraction(button.gameObject());
}

// An object counts as within itself, so a button hit directly passes as well as one hit through a
// child.
bool Within(const engine::GameObject& object, const engine::GameObject& ancestor) {
    for (const auto* at = &object; at; at = at->parent())
        if (at == &ancestor) return true;
    return false;
}

bool InControl(const engine::GameObject& object) {
    for (const auto* at = &object; at; at = at->parent())
        if (at->GetComponent<engine::Button>() || at->GetComponent<engine::ValueControl>()) return true;
    return false;
}

// A panel or a popup's scrim the player sees and cannot tap through, as
// opposed to an invisible catcher.
bool Shields(const engine::GameObject& object) {
    // Anything inside a button or value control is ruled out, so a control lying over a button is
    // left for Probe to report as a cover.
    const auto* image = object.GetComponent<engine::Image>();
    return image && image->enabled() && image->raycastTarget && image->color.a > 0 &&
           engine::CanvasGroup::EffectiveAlpha(object) > 0 && engine::CanvasGroup::AllowsRaycasts(object) &&
           !InControl(object);
}

// Whether something drawn later than the button, a panel or a popup, hides its centre from sight.
bool OutOfSight(const std::vector<engine::GameObject*>& ordered, const engine::GameObject& button,
                engine::Vector2 centre) {
    // A button missing from the list leaves the loop with nothing to visit and counts as in sight.
    const auto at = std::find(ordered.begin(), ordered.end(), &button);
    for (auto it = at == ordered.end() ? at : at + 1; it != ordered.end(); ++it) {
        const auto& object = **it;
        const auto* layout = object.GetComponent<engine::RectTransform>();
        // The button's own children are drawn after it but are part of its look, so they can't
        // hide it.
        if (!layout || Within(object, button) || !Shields(object)) continue;
        if (layout->Contains(centre) && engine::RectMask::Shows(object, centre)) return true;
    }
    return false;
}

// The part of the button on the canvas and inside its masks, or none when too little shows to tap.
std::optional<engine::Rect> VisibleRect(const engine::GameObject& object, engine::Vector2 canvas) {
    if (engine::CanvasGroup::EffectiveAlpha(object) <= 0) return std::nullopt;
    engine::Rect rect = object.GetComponent<engine::RectTransform>()->rect().Intersection({0, 0, canvas.x, canvas.y});
    if (const auto clip = engine::RectMask::ClipOf(object)) rect = rect.Intersection(*clip);
    // With an inset of 4 this is 9 pixels, which keeps the two opposite edge points at least one
    // pixel apart.
    const float least = 2 * TapAudit::kEdgeInset + 1;
    if (rect.width < least || rect.height < least) return std::nullopt;
    return rect;
}

// For a rect at (10, 20) sized 100 by 40 the points are (60, 40), (60, 24), (60, 56), (14, 40) and
// (106, 40).
std::vector<engine::Vector2> TapPoints(const engine::Rect& r) {
    const auto c = r.center();
    const float in = TapAudit::kEdgeInset;
    return {c, {c.x, r.y + in}, {c.x, r.yMax() - in}, {r.x + in, c.y}, {r.xMax() - in, c.y}};
}

SDL_Event MouseButton(Uint32 type, engine::Vector2 window) {
    SDL_Event event{};
    event.type = type;
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    // Floor picks the pixel that contains the point, also for negative coordinates, where a bare
    // cast would round towards zero.
    event.button.x = static_cast<Sint32>(std::floor(window.x));
    event.button.y = static_cast<Sint32>(std::floor(window.y));
    return event;
}

bool UnderAd(engine::Vector2 point, engine::Vector2 canvas) {
    for (const auto& zone : AdOverlay::ShownZones(canvas))
        if (zone.Contains(point)) return true;
    return false;
}

}  // namespace

std::vector<std::string> TapAudit::Check(const std::vector<engine::Scene*>& scenes) {
    tappedButtons_ = 0;
    // A full-screen ad takes every tap; the game beneath is out of reach by design.
    if (engine::AdMediation::Get().showing()) return {};
    // A copy, since the taps go through the live input; it is written back at the end.
    const engine::Input input = engine::Input::Get();
    const auto ordered = engine::UiDrawOrder::Collect(scenes);
    std::vector<Tapped> tapped;
    for (auto* object : ordered)
        for (auto* button : object->GetComponents<engine::Button>())
            if (Usable(*button)) tapped.push_back({button, {}});
    // The counting listeners refer to clicks inside the vector's elements, so this runs only once
    // the vector is complete: growing it later would leave them dangling.
    for (auto& entry : tapped) {
        entry.listeners = std::exchange(entry.button->onClick(), {});
        entry.button->AddListener([&clicks = entry.clicks] { ++clicks; });
    }
    std::vector<std::string> problems;
    for (auto& entry : tapped) Probe(entry, tapped, ordered, problems);
    // Replaces the counting listeners too, which must be gone before the vector they point into is
    // destroyed.
    for (auto& entry : tapped) entry.button->onClick() = std::move(entry.listeners);
    engine::Input::Get() = input;
    return problems;
}

void TapAudit::Probe(Tapped& entry, std::vector<Tapped>& tapped, const std::vector<engine::GameObject*>& ordered,
                     std::vector<std::string>& problems) {
    const engine::Vector2 canvas = FrameRenderer::CanvasSize();
    const auto& object = entry.button->gameObject();
    const auto visible = VisibleRect(object, canvas);
    // Comes before the cover test, so a button behind a visible panel is passed over silently
    // instead of being reported.
    if (!visible || OutOfSight(ordered, object, visible->center())) return;
    // No target at all is not a cover; the taps below then show what happens.
    if (const auto* target = pointer_.TargetAt(visible->center()); target && !Within(*target, object)) {
        problems.push_back(fmt::format("{} is covered at its centre by {}", object.path(), target->path()));
        return;
    }
    ++tappedButtons_;
    for (const auto point : TapPoints(*visible)) {
        Tap(point);
        std::string reached;
        for (auto& other : tapped) {
            // Another button's click is reported even when the intended one was clicked too, and
            // its counter is cleared so that it isn't blamed on the next point.
            if (&other == &entry || other.clicks == 0) continue;
            reached += (reached.empty() ? "" : ", ") + other.button->gameObject().path();
            other.clicks = 0;
        }
        const std::string where = fmt::format("a tap at ({:.0f}, {:.0f}) on {}", point.x, point.y, object.path());
        if (!reached.empty())
            problems.push_back(where + " clicks " + reached);
        else if (entry.clicks != 1 && UnderAd(point, canvas))
            problems.push_back(where + " lands on an ad");
        else if (entry.clicks != 1)
            problems.push_back(where + " clicks nothing");
        entry.clicks = 0;
    }
}

// A left press and release at a canvas point, as the window would hand them over.
void TapAudit::Tap(engine::Vector2 canvasPoint) {
    // The box maps the canvas point to window pixels and is also given to the mapper. Press and
    // release share one mapper, which is built anew for each tap.
    const Letterbox box(FrameRenderer::CanvasSize(), window_);
    AdOverlay ads(false);
    InputMapper mapper(pointer_, ads);
    const engine::Vector2 at = box.CanvasToWindow(canvasPoint);
    mapper.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, at), box, window_);
    mapper.Handle(MouseButton(SDL_MOUSEBUTTONUP, at), box, window_);
}

}  // namespace frontend
