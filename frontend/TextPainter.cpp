/*
 * Lays rich text out into lines and draws it glyph by glyph. RichText splits the text into runs,
 * Layout breaks those into lines of pieces, and Draw places each line by the alignment and hands
 * it to DrawLine. Measuring and drawing take the same advances from the glyph cache, so Width
 * agrees with what is drawn. Pieces point into the runs, so the runs must outlive the lines.
 */
#include "frontend/TextPainter.h"

#include "frontend/GlyphCache.h"
#include "frontend/Painter.h"

namespace frontend {
namespace {

using Alignment = engine::Text::Alignment;

// Relies on the alignment values running row by row in threes: value 5 is column 2, row 1.
int Column(Alignment a) { return static_cast<int>(a) % 3; }
int Row(Alignment a) { return static_cast<int>(a) / 3; }

}  // namespace

// A missing glyph counts as zero, and DrawLine skips it likewise.
float TextPainter::Advance(const Piece& piece) {
    const auto* glyph = glyphs_.Get(piece.codepoint, piece.run->size, piece.run->bold);
    return glyph ? static_cast<float>(glyph->advance) : 0;
}

float TextPainter::Width(std::string_view text, int size) {
    float width = 0;
    const auto runs = RichText::Parse(text, engine::Color::white(), size);
    for (const auto& line : Layout(runs, 0)) width = std::max(width, line.width);
    return width;
}

// maxWidth 0: no wrapping.
std::vector<TextPainter::Line> TextPainter::Layout(const std::vector<RichText::Run>& runs, float maxWidth) {
    // Even empty text yields one line, of zero width and height.
    std::vector<Line> lines(1);
    // Position just after the current line's last space; 0 means there is nowhere to break.
    std::size_t lastSpace = 0;
    for (const auto& run : runs) {
        const auto height = static_cast<float>(glyphs_.LineHeight(run.size, run.bold));
        for (const char32_t cp : run.text) {
            Line* line = &lines.back();
            line->height = std::max(line->height, height);
            if (cp == '\n') {
                lines.emplace_back().height = height;
                lastSpace = 0;
                continue;
            }
            const Piece piece{cp, &run};
            const float advance = Advance(piece);
            // With "ab cd" and room for four characters, the d overflows: "c" moves to the next
            // line, the space is dropped, and d follows c. A word without a space before it runs
            // over the edge, and a space never starts a wrap.
            if (maxWidth > 0 && line->width + advance > maxWidth && lastSpace > 0 && cp != ' ') {
                Line next;
                next.pieces.assign(line->pieces.begin() + static_cast<long>(lastSpace), line->pieces.end());
                line->pieces.resize(lastSpace - 1);
                for (const auto& p : next.pieces) next.width += Advance(p);
                line->width = 0;
                for (const auto& p : line->pieces) line->width += Advance(p);
                next.height = height;
                lines.push_back(std::move(next));
                // Adding a line may move the vector's storage, so the pointer is taken again.
                line = &lines.back();
                lastSpace = 0;
            }
            line->pieces.push_back(piece);
            line->width += advance;
            if (cp == ' ') lastSpace = line->pieces.size();
        }
    }
    return lines;
}

void TextPainter::Draw(std::string_view text, const engine::Rect& rect, engine::Color color, int size,
                       Alignment alignment) {
    const auto runs = RichText::Parse(text, color, size);
    const auto lines = Layout(runs, rect.width);
    float total = 0;
    for (const auto& line : lines) total += line.height;
    const int row = Row(alignment);
    // `top` is the upper edge of the text block. For a rectangle from 0 to 100 and 40 of text, the
    // middle row starts at 70 and ends at 30.
    float top = row == 0 ? rect.yMax() : row == 1 ? rect.y + (rect.height + total) / 2 : rect.y + total;
    const int column = Column(alignment);
    for (const auto& line : lines) {
        const float x = column == 0 ? rect.x : column == 1 ? rect.x + (rect.width - line.width) / 2 : rect.xMax() - line.width;
        DrawLine(line, x, top);
        top -= line.height;
    }
}

void TextPainter::DrawLine(const Line& line, float x, float top) {
    for (const auto& piece : line.pieces) {
        const auto* glyph = glyphs_.Get(piece.codepoint, piece.run->size, piece.run->bold);
        if (!glyph) continue;
        // A glyph without a texture draws nothing but still advances x.
        if (glyph->texture) {
            const auto w = static_cast<float>(glyph->width);
            const auto h = static_cast<float>(glyph->height);
            painter_.Texture(glyph->texture, {x, top - h, w, h}, piece.run->color);
        }
        x += static_cast<float>(glyph->advance);
    }
}

}  // namespace frontend
