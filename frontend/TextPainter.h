#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "frontend/RichText.h"

namespace frontend {

class GlyphCache;
class Painter;

// Lays a label out in its rectangle (word wrap, explicit line breaks, the
// nine alignments) and draws it glyph by glyph in the runs' colours.
class TextPainter {
public:
    TextPainter(Painter& painter, GlyphCache& glyphs) : painter_(painter), glyphs_(glyphs) {}

    void Draw(std::string_view text, const engine::Rect& rect, engine::Color color, int size,
              engine::Text::Alignment alignment);
    float Width(std::string_view text, int size);

private:
    struct Piece {
        char32_t codepoint;
        const RichText::Run* run;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
        float height = 0;
    };

    float Advance(const Piece& piece);
    // The lines, valid until the next call; their storage is kept from label to label.
    std::span<const Line> Layout(std::span<const RichText::Run> runs, float maxWidth);
    Line& NewLine(float height);
    void DrawLine(const Line& line, float x, float top);

    Painter& painter_;
    GlyphCache& glyphs_;
    RichText parser_;
    std::vector<Line> lines_;
    std::size_t lineCount_ = 0;
};

}  // namespace frontend
