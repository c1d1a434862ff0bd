// Draws the browser page's home-screen icons with the game's own icon painter:
//   busline_web_icons [folder]    writes icon-192.png and icon-512.png (default: web/)
// The bus on the theme's night blue, filling the square so a phone may round
// or cut its corners as it likes.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/ui/Rect.h"
#include "frontend/Framebuffer.h"
#include "frontend/HeadlessGlContext.h"
#include "frontend/IconPainter.h"
#include "frontend/Painter.h"
#include "shell/UiTheme.h"

namespace {

constexpr int kSizes[] = {192, 512};
constexpr engine::Color kNightBlue{0.106f, 0.165f, 0.286f, 1};  // the page's own background
constexpr float kBusShare = 0.72f;                              // of the icon's side
constexpr int kBitsPerPixel = 32;
constexpr int kChannels = 4;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

bool Write(std::vector<unsigned char>& pixels, int size, const std::filesystem::path& file) {
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), size, size, kBitsPerPixel, size * kChannels, SDL_PIXELFORMAT_RGBA32));
    if (surface && IMG_SavePNG(surface.get(), file.string().c_str()) == 0) return true;
    std::cerr << file.string() << ": " << SDL_GetError() << '\n';
    return false;
}

bool DrawIcon(int size, const std::filesystem::path& file) {
    const float side = static_cast<float>(size);
    frontend::Framebuffer target(size, size);
    target.Bind();
    frontend::Painter painter({side, side});
    painter.Begin({side, side}, kNightBlue);
    const float bus = side * kBusShare;
    const engine::Rect box{(side - bus) / 2, (side - bus) / 2, bus, bus};
    frontend::IconPainter(painter).Draw(shell::UiTheme::Icon::kBus, box, {1, 1, 1, 1});
    painter.Flush();
    auto pixels = target.ReadPixels();
    return Write(pixels, size, file);
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : std::filesystem::path(BUSLINE_SOURCE_DIR) / "web";
    try {
        frontend::HeadlessGlContext context;
        for (const int size : kSizes)
            if (!DrawIcon(size, folder / ("icon-" + std::to_string(size) + ".png"))) return 1;
    } catch (const std::runtime_error& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
