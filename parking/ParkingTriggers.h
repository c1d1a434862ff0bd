#pragma once

namespace parking {

// What a TriggersParking object does when the bus drives in.
enum class ParkingTriggers { top = 0, bottom = 1, front = 2, frontFrwd = 3, controlsBtnsTrue = 4, child = 5 };

}  // namespace parking
