/*
 * Forwards the intro's end to the handler, if one is set.
 */
#include "utilities/animstop.h"

namespace utilities {

void animstop::endAnimation() {
    if (skipAnimation) skipAnimation();
}

}  // namespace utilities
