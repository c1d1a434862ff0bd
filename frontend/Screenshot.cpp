#include "frontend/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <system_error>

#include "frontend/FrameRenderer.h"

namespace frontend {
namespace {

constexpr int kBitsPerPixel = 32;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

}  // namespace

bool Screenshot::Save(const std::filesystem::path& file, const AdOverlay& ads, std::string& error) {
    const engine::Vector2 size = FrameRenderer::CanvasSize();
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(size.x), static_cast<int>(size.y), kBitsPerPixel, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return error = SDL_GetError(), false;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) return error = SDL_GetError(), false;
    {
        FrameRenderer frame(renderer.get(), size);
        frame.Draw(ads);
        SDL_RenderPresent(renderer.get());
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return error = ec.message(), false;
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) return error = IMG_GetError(), false;
    return true;
}

}  // namespace frontend
