#pragma once

#include <cstdlib>
#include <string>

namespace testing_support {

// The levels a driven proof drives. The optimised build drives every one
// (BUSLINE_DRIVE_ALL_LEVELS=1, which its test preset sets); the sanitizer
// build, many times slower, drives the same tenth in every run: the first
// level of each ten with the first bus and the last of each ten with the
// second, so the first and the last level are always in it.
class DrivenSample {
public:
    static constexpr int kStride = 10;

    static bool DrivesAll() {
        const char* all = std::getenv("BUSLINE_DRIVE_ALL_LEVELS");
        return all && std::string(all) == "1";
    }
    static bool Drives(int level, bool secondBus) {
        return DrivesAll() || level % kStride == (secondBus ? kStride - 1 : 0);
    }
};

}  // namespace testing_support
