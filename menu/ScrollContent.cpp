#include "menu/ScrollContent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace menu {

void ScrollContent::LateUpdate() {
    if (!scrollbar || !content) return;
    content->anchoredPosition = atZero + (atOne - atZero) * scrollbar->value();
}

void ScrollContent::ScrollByDrag(engine::GameObject& window) const {
    // A clear catcher, so a press between two items reaches the view.
    window.AddComponent<engine::Image>().color = engine::Color::clear();
    auto& view = window.AddComponent<engine::ScrollRect>();
    view.scrollbar = scrollbar.get();
    view.travel = atOne - atZero;
}

}  // namespace menu
