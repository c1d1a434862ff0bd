#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace frontend {

// The text of a label split into runs of one look, from the rich-text tags
// <color=#RRGGBB[AA]> (or a colour name: red, yellow…), <b>, <i>, <size=N> and their closing tags, which
// nest. Unknown tags and stray '<' stay as text. '\n' is its own run. A
// parser kept from label to label reuses its storage: the runs of the last
// text parsed are overwritten by the next.
class RichText {
public:
    struct Run {
        std::u32string text;
        engine::Color color;
        int size = 0;
        bool bold = false;
    };

    static std::vector<Run> Parse(std::string_view text, engine::Color color, int size);
    // The runs of `text`, valid until the next call.
    std::span<const Run> Read(std::string_view text, engine::Color color, int size);
    // "#RRGGBB" or "#RRGGBBAA"; false when it is neither.
    static bool ParseHexColor(std::string_view hex, engine::Color& color);
    static std::u32string DecodeUtf8(std::string_view text);

    struct Style {
        engine::Color color;
        int size;
        bool bold;
    };

private:
    Run& NextRun();
    void Flush();

    std::vector<Run> runs_;
    std::size_t used_ = 0;
    std::vector<Style> styles_;
    std::string pending_;
};

}  // namespace frontend
