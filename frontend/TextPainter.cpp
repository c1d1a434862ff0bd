/*
 * Turns a rich text string into placed glyphs and paints them. The parser splits the string into
 * runs, Layout breaks their characters into lines, and Draw places those lines by alignment and
 * passes them to DrawLine, while Width stops after Layout. The lines are reused between calls and
 * their pieces point at the runs, so one result must be used up before the next text is laid out.
 */
#include "frontend/TextPainter.h"

#include "frontend/GlyphCache.h"
#include "frontend/Painter.h"

namespace frontend {
namespace {

using Alignment = engine::Text::Alignment;

// Alignment values count along rows of three: 5 gives column 2 and row 1, which Draw places at the
// right and in the middle.
int Column(Alignment a) { return static_cast<int>(a) % 3; }
int Row(Alignment a) { return static_cast<int>(a) / 3; }

}  // namespace

float TextPainter::Advance(const Piece& piece) {
    const auto* glyph = glyphs_.Get(piece.codepoint, piece.run->size, piece.run->bold);
    return glyph ? static_cast<float>(glyph->advance) : 0;
}

float TextPainter::Width(std::string_view text, int size) {
    float width = 0;
    // A maximum width of 0 turns wrapping off, so only explicit breaks split the text and the
    // widest line counts.
    for (const auto& line : Layout(parser_.Read(text, engine::Color::white(), size), 0))
        width = std::max(width, line.width);
    return width;
}

TextPainter::Line& TextPainter::NewLine(float height) {
    // Lines left from earlier labels are reused with their piece storage. Growing lines_ may move
    // them, so pointers taken before this call go stale.
    if (lineCount_ == lines_.size()) lines_.emplace_back();
    Line& line = lines_[lineCount_++];
    line.pieces.clear();
    line.width = 0;
    line.height = height;
    return line;
}

// maxWidth 0: no wrapping.
std::span<const TextPainter::Line> TextPainter::Layout(std::span<const RichText::Run> runs, float maxWidth) {
    lineCount_ = 0;
    NewLine(0);
    std::size_t lastSpace = 0;
    for (const auto& run : runs) {
        const auto height = static_cast<float>(glyphs_.LineHeight(run.size, run.bold));
        for (const char32_t cp : run.text) {
            Line* line = &lines_[lineCount_ - 1];
            line->height = std::max(line->height, height);
            if (cp == '\n') {
                NewLine(height);
                lastSpace = 0;
                continue;
            }
            const Piece piece{cp, &run};
            const float advance = Advance(piece);
            // lastSpace is the index just after the latest space. For "ab cd" it is 3, so "cd"
            // moves down and the old line is cut to 2 pieces, losing the space. A word with no
            // space before it runs past the edge unbroken.
            if (maxWidth > 0 && line->width + advance > maxWidth && lastSpace > 0 && cp != ' ') {
                // The word after the last space moves to a line of its own.
                NewLine(height);
                line = &lines_[lineCount_ - 2];
                Line& next = lines_[lineCount_ - 1];
                next.pieces.assign(line->pieces.begin() + static_cast<long>(lastSpace), line->pieces.end());
                line->pieces.resize(lastSpace - 1);
                for (const auto& p : next.pieces) next.width += Advance(p);
                line->width = 0;
                for (const auto& p : line->pieces) line->width += Advance(p);
                line = &next;
                lastSpace = 0;
            }
            line->pieces.push_back(piece);
            line->width += advance;
            if (cp == ' ') lastSpace = line->pieces.size();
        }
    }
    return {lines_.data(), lineCount_};
}

void TextPainter::Draw(std::string_view text, const engine::Rect& rect, engine::Color color, int size,
                       Alignment alignment) {
    const auto lines = Layout(parser_.Read(text, color, size), rect.width);
    float total = 0;
    for (const auto& line : lines) total += line.height;
    const int row = Row(alignment);
    // The y axis points up: in a rect at y 0 with height 100, 40 of centred text starts at 70 and
    // ends at 30.
    float top = row == 0 ? rect.yMax() : row == 1 ? rect.y + (rect.height + total) / 2 : rect.y + total;
    const int column = Column(alignment);
    for (const auto& line : lines) {
        const float x = column == 0 ? rect.x
                      : column == 1 ? rect.x + (rect.width - line.width) / 2
                                    : rect.xMax() - line.width;
        DrawLine(line, x, top);
        top -= line.height;
    }
}

void TextPainter::DrawLine(const Line& line, float x, float top) {
    for (const auto& piece : line.pieces) {
        const auto* glyph = glyphs_.Get(piece.codepoint, piece.run->size, piece.run->bold);
        if (!glyph) continue;
        if (glyph->texture) {
            const auto w = static_cast<float>(glyph->width);
            const auto h = static_cast<float>(glyph->height);
            painter_.Texture(glyph->texture, {x, top - h, w, h}, piece.run->color);
        }
        x += static_cast<float>(glyph->advance);
    }
}

}  // namespace frontend
