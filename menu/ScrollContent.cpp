/*
 * Runs in LateUpdate, so bar changes made during Update show the same frame.
 */
#include "menu/ScrollContent.h"

namespace menu {

void ScrollContent::LateUpdate() {
    if (!scrollbar || !content) return;
    content->anchoredPosition = atZero + (atOne - atZero) * scrollbar->value();
}

}  // namespace menu
