/*
 * Hands each libFuzzer input to the preferences store target unchanged.
 */
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrefsStoreFile(data, size);
    return 0;
}
