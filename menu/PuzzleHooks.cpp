/*
 * Keeps one set of hooks for the whole program; Install replaces it whole and Current reads it.
 */
#include "menu/PuzzleHooks.h"

#include <utility>

namespace menu {
namespace {

PuzzleHooks& Installed() {
    static PuzzleHooks hooks;
    return hooks;
}

}  // namespace

const PuzzleHooks& PuzzleHooks::Current() { return Installed(); }

void PuzzleHooks::Install(PuzzleHooks hooks) { Installed() = std::move(hooks); }

}  // namespace menu
