#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/ui/Rect.h"

namespace frontend {

class Painter;

// Draws the game's icons ("icon_pause", "icon_coin"… as UiTheme names them)
// with plain shapes in the square centred in the rectangle. Coloured icons
// (coin, bus, road…) keep their colours, multiplied by the tint; one-colour
// icons are drawn in the buttons' dark ink, or in the tint when it is not white.
class IconPainter {
public:
    explicit IconPainter(Painter& painter) : painter_(painter) {}

    // False for a name that is not an icon.
    bool Draw(std::string_view icon, const engine::Rect& rect, engine::Color tint);

private:
    using Rect = engine::Rect;
    using Color = engine::Color;

    void Pause(const Rect& s, Color c);
    void Play(const Rect& s, Color c);
    void Restart(const Rect& s, Color c);
    void Home(const Rect& s, Color c);
    void Levels(const Rect& s, Color c);
    void Next(const Rect& s, Color c, bool left);
    void Camera(const Rect& s, Color c);
    void Height(const Rect& s, Color c);
    void Mirror(const Rect& s, Color c);
    void Respawn(const Rect& s, Color c);
    void Gear(const Rect& s, Color c);
    void Lock(const Rect& s, Color c);
    void Coin(const Rect& s, Color tint);
    void Star(const Rect& s, Color c);
    void Sound(const Rect& s, Color c);
    void Music(const Rect& s, Color c);
    void Back(const Rect& s, Color c);
    void Close(const Rect& s, Color c);
    void Video(const Rect& s, Color c);
    void Bus(const Rect& s, Color tint);
    void Parking(const Rect& s, Color tint);
    void Route(const Rect& s, Color tint);
    void Road(const Rect& s, Color tint);
    void Jam(const Rect& s, Color tint);
    void Shop(const Rect& s, Color c);
    void Pointer(const Rect& s, Color tint);
    void Pedal(const Rect& s, Color c, bool wide);
    void Triangle(const Rect& s, Color c, bool left);
    void Tilt(const Rect& s, Color c);

    Painter& painter_;
};

}  // namespace frontend
