#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace puzzle {

class PlayerSelected;

// The scene's touch handling: a touch that begins on a parked car selects it
// through a ray from the touch point into the lot; one that begins on
// nothing deselects. With the mouse, a click is the same touch.
class TouchSelector : public engine::Component {
public:
    static constexpr float kRayMetres = 500;

    void Update() override;

private:
    PlayerSelected* CarUnder(engine::Vector2 point) const;

    engine::Ref<PlayerSelected> selected_;
};

}  // namespace puzzle
