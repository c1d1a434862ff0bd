/*
 * Turns a digit into bars by testing its bit mask against a table of boxes, and finds where a
 * centred row of figures begins.
 */
#include "engine/render/SevenSegment.h"

namespace engine {
namespace {

// Bit 0 the top segment, then clockwise, the middle last.
constexpr int kSegments[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
constexpr int kSegmentCount = 7;

}  // namespace

std::vector<SevenSegment::Segment> SevenSegment::Lit(char digit) {
    if (digit < '0' || digit > '9') return {};
    const float s = kStrokeShare;
    // Must stay in the bit order of kSegments: '1' is 0x06, so bits 1 and 2 pick the two
    // right-hand bars.
    const Segment all[] = {{0, 1 - s, 1, 1},
                           {1 - s, 0.5f, 1, 1},
                           {1 - s, 0, 1, 0.5f},
                           {0, 0, 1, s},
                           {0, 0, s, 0.5f},
                           {0, 0.5f, s, 1},
                           {0, 0.5f - s / 2, 1, 0.5f + s / 2}};
    std::vector<Segment> lit;
    for (int bit = 0; bit < kSegmentCount; ++bit)
        if (kSegments[digit - '0'] & (1 << bit)) lit.push_back(all[bit]);
    return lit;
}

float SevenSegment::Start(const std::string& digits) {
    // The last glyph has no gap after it: two digits span 1.5 - 0.2 = 1.3 heights and start at
    // -0.65.
    return -(kAdvanceShare * static_cast<float>(digits.size()) - (kAdvanceShare - kWidthShare)) / 2;
}

}  // namespace engine
