/*
 * Turns a parse failure into the words that finish an error line, taking the depth shown from
 * kDeepest.
 */
#include "engine/core/JsonText.h"

#include <fmt/format.h>

namespace engine {

std::string JsonText::Why(Failure failure) {
    switch (failure) {
        case Failure::None: return "is JSON";
        case Failure::Malformed: return "is not JSON";
        case Failure::TooDeep: return fmt::format("nests deeper than {} levels", kDeepest);
    }
    return "is not JSON";
}

}  // namespace engine
