#pragma once

#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class RectTransform;
}

namespace utilities {

// Slides UI elements between two anchored positions one after another: each
// element starts DelayFactor seconds after the one before it, the first after
// initialDelay. Only x and y of the positions are used.
class AssignMultiplePosition : public engine::Component {
public:
    std::vector<engine::Ref<engine::RectTransform>> ObjToPosition;
    std::vector<engine::Vector3> PositionsStart;
    std::vector<engine::Vector3> PositionsEnd;
    float speed = 0;  // seconds per slide
    bool RunWhenEnabled = false;
    float DelayFactor = 0;
    float initialDelay = 0;
    engine::Ease SpeedType = engine::Ease::Linear;

    void OnEnable() override;
    void OnDisable() override;

    // From each start position to its end position.
    void AssignPosition();
    // From wherever each element stands back to its start position.
    void CloseEverything();

private:
    // Elements without both positions are left alone rather than read past the lists.
    std::size_t Count() const;
    void Slide(bool fromStart, const std::vector<engine::Vector3>& to);
};

}  // namespace utilities
