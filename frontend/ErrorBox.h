#pragma once

#include <string>

namespace frontend {

// A one-line error shown in a message box, for a player who started the game
// from a desktop entry and sees no terminal. Does nothing without a display.
class ErrorBox {
public:
    static void Show(const std::string& line);
};

}  // namespace frontend
