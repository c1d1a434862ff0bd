#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace frontend {

// The text of a label split into runs of one look, from the rich-text tags
// <color=#RRGGBB[AA]> (or a colour name: red, yellow…), <b>, <i>, <size=N> and their closing tags, which
// nest. Unknown tags and stray '<' stay as text. '\n' is its own run.
class RichText {
public:
    struct Run {
        std::u32string text;
        engine::Color color;
        int size = 0;
        bool bold = false;
    };

    static std::vector<Run> Parse(std::string_view text, engine::Color color, int size);
    // "#RRGGBB" or "#RRGGBBAA"; false when it is neither.
    static bool ParseHexColor(std::string_view hex, engine::Color& color);
    static std::u32string DecodeUtf8(std::string_view text);
};

}  // namespace frontend
