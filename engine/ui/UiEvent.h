#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners a UI control calls in the order they were added
// (a button's onClick, a slider's onValueChanged).
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // An empty listener is not kept (a control a component wires itself).
    void AddListener(Listener listener) {
        if (listener) listeners_.push_back(std::move(listener));
    }
    void RemoveAllListeners() { listeners_.clear(); }

    // A listener may add or remove listeners; the call in progress still
    // reaches everyone who was listening when it began.
    void Invoke(Args... args) const {
        const auto listening = listeners_;
        for (const auto& listener : listening) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
