/*
 * Holds the one channel, created on the first Shared() call.
 */
#include "puzzle/DelegateEventChannel.h"

namespace puzzle {

DelegateEventChannel& DelegateEventChannel::Shared() {
    static DelegateEventChannel channel;
    return channel;
}

}  // namespace puzzle
