/*
 * Turns raw touch and key events, queued at irregular moments, into one steady state per frame.
 * Queueing only appends; BeginFrame ages last frame's touches, plays the touch queue, copies held_
 * to previous_ and then plays the key queue. Playing stops at the first event that would hide a
 * change readers have not yet seen, and the rest of that queue waits in order for the next frame.
 * The getters derive edges, the mouse and the axes from this state.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cctype>
#include <utility>

#include "engine/core/Engine.h"

namespace engine {
namespace {

constexpr std::string_view kHorizontal = "Horizontal";
constexpr std::string_view kVertical = "Vertical";
constexpr float kAxisLimit = 1;

// Lookups go by value, so the order is free. An enum key without a row would leave a trailing
// entry with an empty name and Key::Up, which an empty name would then match.
constexpr std::array<std::pair<std::string_view, Key>, kKeyCount> kKeyNames{{
    {"up", Key::Up},         {"down", Key::Down},   {"left", Key::Left}, {"right", Key::Right}, {"w", Key::W},
    {"a", Key::A},           {"s", Key::S},         {"d", Key::D},       {"space", Key::Space}, {"escape", Key::Escape},
    {"return", Key::Return}, {"shift", Key::Shift}, {"tab", Key::Tab},   {"q", Key::Q},         {"e", Key::E},
    {"r", Key::R},           {"c", Key::C},         {"f", Key::F},       {"m", Key::M},         {"p", Key::P},
    {"1", Key::Num1},        {"2", Key::Num2},      {"3", Key::Num3},    {"4", Key::Num4},      {"f3", Key::F3},
    {"f11", Key::F11},       {"f12", Key::F12},
}};

// The four-iterator std::equal also compares lengths, so "f1" does not match "f11". The casts are
// needed because tolower is undefined for negative char values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

bool IsEnd(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

bool IsAxis(std::string_view name) { return name == kHorizontal || name == kVertical; }

// The return type follows the constness of the vector, so one body serves both FindTouch
// overloads. The pointer holds only until touches_ next grows or shrinks.
template <class Touches>
auto FindIn(Touches& touches, int fingerId) -> decltype(&touches.front()) {
    auto found = std::find_if(touches.begin(), touches.end(),
                              [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return found == touches.end() ? nullptr : &*found;
}

}  // namespace

Input& Input::Get() { return Engine::Current().input(); }

std::optional<Key> Input::KeyFromName(std::string_view name) {
    for (const auto& [keyName, key] : kKeyNames)
        if (SameIgnoringCase(keyName, name)) return key;
    return std::nullopt;
}

std::string_view Input::NameOf(Key key) {
    for (const auto& [keyName, named] : kKeyNames)
        if (named == key) return keyName;
    return {};
}

void Input::QueueTouch(int fingerId, Vector2 position, TouchPhase phase) {
    if (listener_) listener_->OnTouch(fingerId, position, phase);
    touchQueue_.push_back({fingerId, position, phase});
}

void Input::QueueKey(Key key, bool down) {
    if (listener_) listener_->OnKey(key, down);
    keyQueue_.push_back({key, down});
}

void Input::BeginFrame() {
    AgeTouches();
    ApplyTouches();
    // Must come before ApplyKeys, which compares against it; the other way round no key edge would
    // ever show.
    previous_ = held_;
    ApplyKeys();
}

const Touch& Input::GetTouch(int index) const {
    assert(index >= 0 && index < touchCount());
    return touches_[static_cast<std::size_t>(index)];
}

// An ended touch stays readable for the frame it ended in and is dropped here, at the start of the
// next.
void Input::AgeTouches() {
    std::erase_if(touches_, [](const Touch& touch) { return IsEnd(touch.phase); });
    for (auto& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
}

// All fingers share one queue, so an event that must wait also holds back those behind it.
void Input::ApplyTouches() {
    std::size_t applied = 0;
    while (applied < touchQueue_.size() && ApplyTouch(touchQueue_[applied])) ++applied;
    touchQueue_.erase(touchQueue_.begin(), touchQueue_.begin() + static_cast<std::ptrdiff_t>(applied));
    // Without a finger 0 the last position stays.
    if (const Touch* mouse = FindTouch(kMouseFinger)) mousePosition_ = mouse->position;
}

// For a tap queued whole in one frame, Began is applied and Ended returns false; next frame the
// touch has aged to Stationary, so Ended goes through.
bool Input::ApplyTouch(const TouchEvent& event) {
    Touch* touch = FindTouch(event.fingerId);
    if (event.phase == TouchPhase::Began) {
        if (!touch) {
            touches_.push_back({event.fingerId, event.position, {}, TouchPhase::Began});
            return true;
        }
        // A touch that began or ended this frame must be seen first; one held from before simply
        // starts anew.
        if (touch->phase != TouchPhase::Stationary && touch->phase != TouchPhase::Moved) return false;
        *touch = {event.fingerId, event.position, {}, TouchPhase::Began};
        return true;
    }
    // With no touch to move or end, the event is used up, so it cannot block the queue.
    if (!touch) return true;
    if (IsEnd(touch->phase)) return false;
    if (IsEnd(event.phase) && touch->phase == TouchPhase::Began) return false;
    // Several moves in one frame add up: 10 to 12 to 15 gives a delta of 5.
    touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
    const bool moved = !(event.position == touch->position);
    touch->position = event.position;
    if (IsEnd(event.phase))
        touch->phase = event.phase;
    else if (moved && touch->phase != TouchPhase::Began)
        touch->phase = TouchPhase::Moved;
    return true;
}

// Lets each key change once per frame. With down and up queued together, the down sets held_ and
// the up then finds held_ differing from previous_ and stops; next frame the two agree again and
// the up is applied.
void Input::ApplyKeys() {
    std::size_t applied = 0;
    for (; applied < keyQueue_.size(); ++applied) {
        const auto [key, down] = keyQueue_[applied];
        const std::size_t i = Index(key);
        // Repeats are used up without making a new edge.
        if (held_[i] == down) continue;
        if (held_[i] != previous_[i]) break;
        held_[i] = down;
    }
    keyQueue_.erase(keyQueue_.begin(), keyQueue_.begin() + static_cast<std::ptrdiff_t>(applied));
}

Touch* Input::FindTouch(int fingerId) { return FindIn(touches_, fingerId); }

const Touch* Input::FindTouch(int fingerId) const { return FindIn(touches_, fingerId); }

bool Input::GetMouseButton(int button) const {
    const Touch* mouse = FindTouch(kMouseFinger);
    return button == kPrimaryMouseButton && mouse && !IsEnd(mouse->phase);
}

bool Input::GetMouseButtonDown(int button) const {
    const Touch* mouse = FindTouch(kMouseFinger);
    return button == kPrimaryMouseButton && mouse && mouse->phase == TouchPhase::Began;
}

// True while the ended touch is still listed, when GetMouseButton already reads false.
bool Input::GetMouseButtonUp(int button) const {
    const Touch* mouse = FindTouch(kMouseFinger);
    return button == kPrimaryMouseButton && mouse && IsEnd(mouse->phase);
}

float Input::GetAxis(std::string_view name) const {
    // Even an override of 0 beats the keys.
    if (auto found = axisOverrides_.find(name); found != axisOverrides_.end()) return found->second;
    if (name == kHorizontal) return KeyAxis(Key::Left, Key::A, Key::Right, Key::D);
    if (name == kVertical) return KeyAxis(Key::Down, Key::S, Key::Up, Key::W);
    return 0;
}

void Input::SetAxisOverride(std::string_view name, float value) {
    if (!IsAxis(name)) return;
    axisOverrides_.insert_or_assign(std::string(name), std::clamp(value, -kAxisLimit, kAxisLimit));
}

void Input::ClearAxisOverride(std::string_view name) {
    if (auto found = axisOverrides_.find(name); found != axisOverrides_.end()) axisOverrides_.erase(found);
}

// Opposite sides cancel to 0, and both keys of one side still give 1.
float Input::KeyAxis(Key negative, Key negativeAlt, Key positive, Key positiveAlt) const {
    const bool low = GetKey(negative) || GetKey(negativeAlt);
    const bool high = GetKey(positive) || GetKey(positiveAlt);
    return static_cast<float>(high) - static_cast<float>(low);
}

}  // namespace engine
