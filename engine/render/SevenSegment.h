#pragma once

#include <string>
#include <vector>

namespace engine {

// Bold seven-segment figures, for numbers drawn on textures and on models.
// A glyph is a box of the figure's height; its segments are given in shares
// of the glyph's width and height from its bottom left.
class SevenSegment {
public:
    static constexpr float kWidthShare = 0.55f;    // glyph width, of its height
    static constexpr float kStrokeShare = 0.14f;   // of the glyph's height
    static constexpr float kAdvanceShare = 0.75f;  // glyph advance, of the height

    struct Segment {
        float x0, y0, x1, y1;
    };

    // The lit segments of a digit 0-9; none for anything else.
    static std::vector<Segment> Lit(char digit);
    // The left edge of the first glyph of `digits` centred on 0, in heights.
    static float Start(const std::string& digits);
};

}  // namespace engine
