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

    void LateUpdate() override;
};

}  // namespace menu
