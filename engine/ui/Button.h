#pragma once

#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class EventSystem;

// A clickable control over its object's RectTransform. The EventSystem
// presses it on pointer down and clicks it on pointer up over it.
class Button : public Component {
public:
    bool interactable = true;

    // Listeners are called in the order they were added.
    void AddListener(std::function<void()> listener) { onClick_.AddListener(std::move(listener)); }
    void RemoveAllListeners() { onClick_.RemoveAllListeners(); }
    // The listeners themselves, to be set aside and put back whole.
    UiEvent<>& onClick() { return onClick_; }
    // Calls the listeners if the button is active, enabled and interactable;
    // returns whether it did.
    bool Click();
    // Held down by the pointer (the renderer's pressed look).
    bool pressed() const { return pressed_; }

private:
    friend class EventSystem;
    UiEvent<> onClick_;
    bool pressed_ = false;
};

}  // namespace engine
