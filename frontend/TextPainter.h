#pragma once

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
    std::vector<Line> Layout(const std::vector<RichText::Run>& runs, float maxWidth);
    void DrawLine(const Line& line, float x, float top);

    Painter& painter_;
    GlyphCache& glyphs_;
};

}  // namespace frontend
