#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

// A label. `text` is kept exactly as written, rich-text tags included
// (<color=#FF0000>5</color>, <b>, <i>, <size=30>), because the game and the
// scenario checks compare it as written; the renderer draws PlainText().
class Text : public Component {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };

    static constexpr int kDefaultFontSize = 14;  // pixels

    std::string text;
    Color color = Color::black();
    int fontSize = kDefaultFontSize;
    Alignment alignment = Alignment::UpperLeft;

    // The text with the known rich-text tags removed; other '<' are kept.
    std::string PlainText() const;
};

}  // namespace engine
