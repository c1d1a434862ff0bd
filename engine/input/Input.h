#pragma once

#include <bitset>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

// The frame's view of touches, keys and axes (owned by the Engine). The
// runner or the front-end queues raw events at any time; BeginFrame, first
// thing in each frame, applies them, so every reader in a frame sees the same
// state. A press and its release in one frame are split across two frames, so
// a Began touch and a key-down edge are never lost. The mouse is finger 0.
class Input {
public:
    static constexpr int kMouseFinger = 0;
    static constexpr int kPrimaryMouseButton = 0;

    // Told of every touch and key as it is queued (the flight recorder).
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnTouch(int fingerId, Vector2 position, TouchPhase phase) = 0;
        virtual void OnKey(Key key, bool down) = 0;
    };

    Input() = default;
    static Input& Get();

    // "up", "w", "space", "1", "f11"… (any case).
    static std::optional<Key> KeyFromName(std::string_view name);
    // The lower-case name KeyFromName reads.
    static std::string_view NameOf(Key key);
    // Null stops telling; the listener must outlive its registration.
    void SetListener(Listener* listener) { listener_ = listener; }

    void QueueTouch(int fingerId, Vector2 position, TouchPhase phase);
    void QueueKey(Key key, bool down);
    void BeginFrame();

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const;

    bool GetKey(Key key) const { return held_[Index(key)]; }
    // True for exactly the frame the key went down / up.
    bool GetKeyDown(Key key) const { return held_[Index(key)] && !previous_[Index(key)]; }
    bool GetKeyUp(Key key) const { return !held_[Index(key)] && previous_[Index(key)]; }

    // The mouse, read from finger 0; only the primary button exists.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return mousePosition_; }

    // "Horizontal" (left/a -1, right/d +1) or "Vertical" (down/s -1, up/w +1),
    // -1..1; a gamepad stick's override replaces the keys while it is set.
    // Unknown names read 0.
    float GetAxis(std::string_view name) const;
    void SetAxisOverride(std::string_view name, float value);
    void ClearAxisOverride(std::string_view name);

private:
    Listener* listener_ = nullptr;
    struct TouchEvent {
        int fingerId;
        Vector2 position;
        TouchPhase phase;
    };
    struct KeyEvent {
        Key key;
        bool down;
    };

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    void AgeTouches();
    void ApplyTouches();
    // False when the event must wait for the next frame.
    bool ApplyTouch(const TouchEvent& event);
    void ApplyKeys();
    Touch* FindTouch(int fingerId);
    const Touch* FindTouch(int fingerId) const;
    float KeyAxis(Key negative, Key negativeAlt, Key positive, Key positiveAlt) const;

    std::vector<Touch> touches_;
    std::vector<TouchEvent> touchQueue_;
    std::vector<KeyEvent> keyQueue_;
    std::bitset<kKeyCount> held_;
    std::bitset<kKeyCount> previous_;
    std::map<std::string, float, std::less<>> axisOverrides_;
    Vector2 mousePosition_;
};

}  // namespace engine
