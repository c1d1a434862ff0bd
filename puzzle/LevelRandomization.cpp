/*
 * Makes the order that changes nothing: a count of 3 gives 0, 1, 2, and zero or less gives none.
 */
#include "puzzle/LevelRandomization.h"

#include <numeric>

namespace puzzle {

LevelRandomization LevelRandomization::Identity(int count) {
    LevelRandomization record;
    record.order.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
    std::iota(record.order.begin(), record.order.end(), 0);
    return record;
}

}  // namespace puzzle
