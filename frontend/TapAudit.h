#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {
class EventSystem;
class GameObject;
class Scene;
}  // namespace engine

namespace frontend {

// Taps every button a player can see on the screen as it stands now, the
// way the window does: a left press and release in window pixels, through
// the InputMapper and the letterbox, the ad cards first. Each button is
// tapped at its centre and just inside each of its edges (as far as it is
// on the canvas and not scrolled out of its mask), and each tap must click
// that button once and no other. A button whose centre lies beneath a drawn
// panel or popup is out of sight and not tapped; one beneath something
// invisible, or beneath another control, is covered. The buttons' listeners
// are set aside while it taps, and the frame's input is left as it was.
class TapAudit {
public:
    static constexpr float kEdgeInset = 4;  // canvas pixels inside an edge

    TapAudit(engine::EventSystem& pointer, engine::Vector2 windowSize) : pointer_(pointer), window_(windowSize) {}

    std::vector<std::string> Check(const std::vector<engine::Scene*>& scenes);
    // How many buttons the last Check tapped.
    int tappedButtons() const { return tappedButtons_; }

private:
    struct Tapped;
    void Probe(Tapped& entry, std::vector<Tapped>& tapped, const std::vector<engine::GameObject*>& ordered,
               std::vector<std::string>& problems);
    void Tap(engine::Vector2 canvasPoint);

    engine::EventSystem& pointer_;
    engine::Vector2 window_;
    int tappedButtons_ = 0;
};

}  // namespace frontend
