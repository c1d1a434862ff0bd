/*
 * Shows an error in an SDL message box and waits until it's dismissed.
 */
#include "frontend/ErrorBox.h"

#include <SDL.h>

namespace frontend {

void ErrorBox::Show(const std::string& line) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Busline", line.c_str(), nullptr);
}

}  // namespace frontend
