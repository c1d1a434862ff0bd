/*
 * Holds the one set of hints in a function-local static that starts empty on first use; Install
 * replaces its contents, so a reference from Current stays valid.
 */
#include "engine/core/FrontEndHints.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

FrontEndHints& Installed() {
    static FrontEndHints hints;
    return hints;
}

}  // namespace

const FrontEndHints& FrontEndHints::Current() { return Installed(); }

void FrontEndHints::Install(FrontEndHints hints) { Installed() = std::move(hints); }

bool FrontEndHints::IsBackButton(const std::string& name) const {
    return std::find(backButtons.begin(), backButtons.end(), name) != backButtons.end();
}

}  // namespace engine
