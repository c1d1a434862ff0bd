#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class Button;
class Component;
class GameObject;
class ScrollRect;
class ValueControl;

// Routes one pointer (mouse or first finger) to the UI of the loaded scenes,
// in canvas pixels (origin bottom-left). The pointer hits the topmost raycast
// target under it in draw order: an enabled raycast-target Image, Button or
// slider whose CanvasGroups block raycasts. The hit goes to the nearest
// enabled control on that object or its ancestors (a button's icon clicks the
// button); a hit that reaches no usable control is swallowed, so a panel
// shields what lies beneath it. A press inside a ScrollRect that moves
// far enough drags the view instead of pressing what it started on; the
// wheel scrolls the view under the pointer. Owned by whoever feeds the
// pointer: the scenario runner or the window front-end.
class EventSystem {
public:
    EventSystem() = default;

    // Presses a button or starts dragging a slider.
    void PointerDown(Vector2 canvasPoint);
    // Drags the slider; a held button looks pressed only while the pointer is over it.
    void PointerMove(Vector2 canvasPoint);
    // Clicks the pressed button if the pointer is released over it.
    void PointerUp(Vector2 canvasPoint);
    // The mouse wheel over a point, in notches (positive: turned away from the player).
    void Wheel(Vector2 canvasPoint, float notches);

    // The topmost raycast target under the point, which takes the hit, or null.
    GameObject* TargetAt(Vector2 canvasPoint) const;
    // The usable control (Button or slider) the pointer would reach here, or null.
    Component* ControlAt(Vector2 canvasPoint) const;
    Button* ButtonAt(Vector2 canvasPoint) const;

private:
    void ReleasePressed();
    ScrollRect* ScrollerAt(Vector2 canvasPoint) const;

    Ref<Button> pressed_;
    Ref<ValueControl> dragged_;
    Ref<ScrollRect> scroller_;
    Vector2 downAt_;
};

}  // namespace engine
