#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/ui/Rect.h"
#include "frontend/IconPainter.h"

namespace frontend {

class Painter;

// Draws a sprite by its name with simple shapes, since the game ships no
// image files: the name's words pick the look (panel, button, frame, badge,
// lock, star, coin, thumbnail, arrow, the icons IconPainter knows…), the Image colour tints it as a
// sprite's colour would. An empty name is a plain rectangle of the colour.
class SpritePainter {
public:
    explicit SpritePainter(Painter& painter) : painter_(painter), icons_(painter) {}

    void Draw(std::string_view sprite, const engine::Rect& rect, engine::Color tint);
    void Star(engine::Rect rect, engine::Color color);
    void Lock(const engine::Rect& rect, engine::Color color);

private:
    void Panel(const engine::Rect& rect, engine::Color tint);
    void Button(const engine::Rect& rect, engine::Color tint);
    void Card(const engine::Rect& rect, engine::Color tint);
    void Selector(bool selected, const engine::Rect& rect, engine::Color tint);
    void Frame(std::string_view sprite, const engine::Rect& rect, engine::Color tint);
    void Thumbnail(bool selected, const engine::Rect& rect, engine::Color tint);
    void Coin(const engine::Rect& rect, engine::Color tint);
    void Arrow(std::string_view sprite, const engine::Rect& rect, engine::Color tint);
    void Icon(std::string_view sprite, const engine::Rect& rect, engine::Color tint);

    Painter& painter_;
    IconPainter icons_;
};

}  // namespace frontend
