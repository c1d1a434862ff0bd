#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace menu {

// Moves a scroll view's content with its scroll bar: the content sits at
// atZero for value 0 and at atOne for value 1, in between linearly.
class ScrollContent : public engine::Component {
public:
    engine::Ref<engine::Scrollbar> scrollbar;
    engine::Ref<engine::RectTransform> content;
    engine::Vector2 atZero;
    engine::Vector2 atOne;

    // Lets the finger and the wheel scroll the view through `window` (its
    // masked window) as the scroll bar does, between the items as well as on them.
    void ScrollByDrag(engine::GameObject& window) const;

    void LateUpdate() override;
};

}  // namespace menu
