/*
 * Draws a frame on the current device, reads it back and writes it out as a PNG. Failures do not
 * leave as std::runtime_error: that and the SDL, image and folder errors all become a message in
 * error and a false result.
 */
#include "frontend/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>
#include <system_error>

#include "frontend/Framebuffer.h"
#include "frontend/RenderDevice.h"

namespace frontend {
namespace {

constexpr int kBitsPerPixel = 32;
constexpr int kChannels = 4;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

bool Screenshot::Save(const std::filesystem::path& file, const AdOverlay& ads, std::string& error) {
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    try {
        RenderDevice& device = RenderDevice::Current();
        device.DrawFrame(ads);
        pixels = device.ReadPixels();
        // Read after the draw, which may have resized the canvas.
        width = device.canvas().width();
        height = device.canvas().height();
    } catch (const std::runtime_error& e) {
        return error = e.what(), false;
    }
    // The surface borrows the memory of pixels rather than copying it, so pixels must outlive it
    // and stay unchanged until the file is saved.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), width, height, kBitsPerPixel, width * kChannels, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return error = SDL_GetError(), false;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return error = ec.message(), false;
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) return error = IMG_GetError(), false;
    return true;
}

}  // namespace frontend
