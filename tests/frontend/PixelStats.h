#pragma once

#include <SDL.h>

#include <cstdint>

namespace testing_support {

// Pixel facts of a surface for screenshot checks.
struct PixelStats {
    double variance = 0;  // of the grey level, over every pixel

    static Uint32 At(SDL_Surface* s, int x, int y) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        const Uint32 value = (Uint32{p[0]} << 16) | (Uint32{p[1]} << 8) | Uint32{p[2]};
        SDL_FreeSurface(rgba);
        return value;
    }

    // Pixels of the rectangle [x0, x1) × [y0, y1) (top-left origin) whose
    // red, green and blue pass the test.
    template <class Test>
    static int Count(SDL_Surface* s, int x0, int y0, int x1, int y1, Test test) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
                if (test(int{p[0]}, int{p[1]}, int{p[2]})) ++count;
            }
        SDL_FreeSurface(rgba);
        return count;
    }

    static PixelStats Of(SDL_Surface* s) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        double sum = 0, squares = 0;
        const double count = static_cast<double>(rgba->w) * rgba->h;
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x) {
                const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
                const double grey = (p[0] + p[1] + p[2]) / 3.0;
                sum += grey;
                squares += grey * grey;
            }
        SDL_FreeSurface(rgba);
        const double mean = sum / count;
        return {squares / count - mean * mean};
    }
};

}  // namespace testing_support
