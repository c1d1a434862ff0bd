/*
 * Forwards the call to the current Gameplay, or does nothing without one.
 */
#include "utilities/animstop.h"

#include "driving/Gameplay.h"

namespace utilities {

void animstop::endAnimation() {
    if (auto* gameplay = driving::Gameplay::instance.get()) gameplay->skipAnimation();
}

}  // namespace utilities
