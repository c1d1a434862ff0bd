/*
 * Turns pointer points into button presses, slider values and scrolling. TargetAt finds the front
 * object that takes the hit, HandlerFor climbs from it to a control, and ScrollerAt climbs from
 * the same object to a scroll view. PointerDown records what the press landed on in pressed_,
 * dragged_ and scroller_; PointerMove and PointerUp work from those records, which PointerUp
 * clears. A press can hold a button and a scroll view together until the distance moved decides
 * between them.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/RectMask.h"

#include <ranges>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDrawOrder.h"
#include "engine/ui/ValueControl.h"

namespace engine {
namespace {

// Looks at the component's own flag only. That is enough here because the objects TargetAt passes
// in come from UiDrawOrder, which lists only those active in the hierarchy.
template <class Control>
bool HasEnabled(const GameObject& object) {
    for (auto* control : object.GetComponents<Control>())
        if (control->enabled()) return true;
    return false;
}

// Does not look at `interactable`, so a greyed-out button still takes the hit and hides what lies
// behind it; Usable turns it down later.
bool IsRaycastTarget(const GameObject& object) {
    for (auto* image : object.GetComponents<Image>())
        if (image->enabled() && image->raycastTarget) return true;
    return HasEnabled<Button>(object) || HasEnabled<ValueControl>(object);
}

// Works for Button and ValueControl alike, as both have an `interactable` flag. Any enabled
// CanvasGroup on the object or above it can veto the control.
template <class Control>
bool Usable(const Control& control) {
    return control.isActiveAndEnabled() && control.interactable && CanvasGroup::AllowsInteraction(control.gameObject());
}

template <class Control>
Control* FirstEnabled(const GameObject& object) {
    for (auto* control : object.GetComponents<Control>())
        if (control->enabled()) return control;
    return nullptr;
}

// The control that takes a hit on `object`: the nearest enabled one upwards,
// or null when that one is not usable or there is none.
Component* HandlerFor(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        // Button is tried before ValueControl, so an object carrying both acts as a button.
        if (auto* button = FirstEnabled<Button>(*at)) return Usable(*button) ? button : nullptr;
        if (auto* slider = FirstEnabled<ValueControl>(*at)) return Usable(*slider) ? slider : nullptr;
    }
    return nullptr;
}

}  // namespace

GameObject* EventSystem::TargetAt(Vector2 canvasPoint) const {
    const auto ordered = UiDrawOrder::Collect(SceneManager::Get().loadedScenes());
    // Front to back. (Reverse iterators rather than a reversed view: clang's
    // fuzzing build cannot read libstdc++'s views.)
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        auto* object = *it;
        auto* layout = object->GetComponent<RectTransform>();
        // Skipping an object lets the search go on to what is drawn beneath it. The layout test
        // comes first because Contains is called on it below.
        if (!layout || !IsRaycastTarget(*object) || !CanvasGroup::AllowsRaycasts(*object)) continue;
        if (layout->Contains(canvasPoint) && RectMask::Shows(*object, canvasPoint)) return object;
    }
    return nullptr;
}

Component* EventSystem::ControlAt(Vector2 canvasPoint) const {
    const GameObject* target = TargetAt(canvasPoint);
    return target ? HandlerFor(*target) : nullptr;
}

// The cast gives null both for a slider and for no control at all.
Button* EventSystem::ButtonAt(Vector2 canvasPoint) const { return dynamic_cast<Button*>(ControlAt(canvasPoint)); }

// The enabled scroll view the object lies in, if any.
ScrollRect* EventSystem::ScrollerAt(Vector2 canvasPoint) const {
    // Climbs from the raw target, not from a control, so a press on a plain image or an unusable
    // button inside a list can still scroll it.
    for (const GameObject* at = TargetAt(canvasPoint); at; at = at->parent())
        if (auto* view = at->GetComponent<ScrollRect>(); view && view->isActiveAndEnabled()) return view;
    return nullptr;
}

void EventSystem::PointerDown(Vector2 canvasPoint) {
    // A second press without a release between would otherwise leave the earlier button marked as
    // pressed.
    ReleasePressed();
    dragged_.reset();
    scroller_.reset();
    downAt_ = canvasPoint;
    Component* control = ControlAt(canvasPoint);
    if (auto* button = dynamic_cast<Button*>(control)) {
        button->pressed_ = true;
        pressed_ = button;
    }
    if (auto* slider = dynamic_cast<ValueControl*>(control)) {
        dragged_ = slider;
        slider->SetValue(slider->ValueAt(canvasPoint));
        // Returning before scroller_ is set keeps a slider inside a scroll view from dragging the
        // view as well.
        return;
    }
    scroller_ = ScrollerAt(canvasPoint);
    // A finger on a gliding list stops it.
    if (auto* view = scroller_.get()) view->Stop();
}

void EventSystem::PointerMove(Vector2 canvasPoint) {
    // Usability is checked on every move: a slider locked in mid-drag stops following, and follows
    // again if it is unlocked before the release.
    if (auto* slider = dragged_.get(); slider && Usable(*slider)) slider->SetValue(slider->ValueAt(canvasPoint));
    if (auto* view = scroller_.get()) {
        const Vector2 moved = canvasPoint - downAt_;
        // Compares squared lengths, which saves a square root. With a threshold of 10, a move of
        // (6, 8) gives 100 and is still a press, while (8, 8) gives 128 and starts the drag.
        if (!view->dragging() &&
            moved.x * moved.x + moved.y * moved.y > ScrollRect::kDragThreshold * ScrollRect::kDragThreshold) {
            // Letting go of the button here is what keeps PointerUp from clicking it after a
            // scroll.
            ReleasePressed();
            // Starts from the press point rather than the current one, so the Drag call below also
            // covers the distance spent reaching the threshold.
            view->BeginDrag(downAt_);
        }
        if (view->dragging()) return view->Drag(canvasPoint);
    }
    // Only the button's flag changes; pressed_ keeps the button, so sliding off and back on shows
    // it pressed again.
    if (auto* button = pressed_.get()) button->pressed_ = ButtonAt(canvasPoint) == button;
}

void EventSystem::PointerUp(Vector2 canvasPoint) {
    // Applies the release point as a last move first. It may set the slider's final value or pass
    // the drag threshold, which empties pressed_ before it is read below.
    PointerMove(canvasPoint);
    dragged_.reset();
    if (auto* view = scroller_.get()) view->EndDrag();
    scroller_.reset();
    Button* button = pressed_.get();
    // The button is copied out beforehand, so the press is already cleared when Click runs.
    ReleasePressed();
    if (button && ButtonAt(canvasPoint) == button) button->Click();
}

void EventSystem::Wheel(Vector2 canvasPoint, float notches) {
    if (auto* view = ScrollerAt(canvasPoint)) view->Wheel(notches);
}

void EventSystem::ReleasePressed() {
    // The flag has to be cleared before the reset, which drops the link to the button.
    if (auto* button = pressed_.get()) button->pressed_ = false;
    pressed_.reset();
}

}  // namespace engine
