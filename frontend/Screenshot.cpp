/*
 * Draws a frame, reads its pixels back, encodes them as a PNG in memory and writes the bytes out
 * in one atomic step. PngBytes stands in for a file: EncodePng points an SDL_RWops at it, and
 * SDL_image writes through the callbacks. Failures from drawing, SDL, the folders or the write
 * come back as false with a text in `error`.
 */
#include "frontend/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "frontend/Framebuffer.h"
#include "frontend/RenderDevice.h"

namespace frontend {
namespace {

constexpr int kBitsPerPixel = 32;
constexpr int kChannels = 4;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// A growing memory stream for the encoder: the PNG is then written as any
// game file is, whole or not at all, and a failed write (a full disk) is
// told rather than left as an empty file.
struct PngBytes {
    std::string bytes;
    std::size_t at = 0;

    // The stream carries a bare pointer to its PngBytes, set by EncodePng, so that object must
    // outlive the stream.
    static PngBytes& Of(SDL_RWops* stream) { return *static_cast<PngBytes*>(stream->hidden.unknown.data1); }
    static Sint64 Size(SDL_RWops* stream) { return static_cast<Sint64>(Of(stream).bytes.size()); }
    static Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
        PngBytes& png = Of(stream);
        const Sint64 base = whence == RW_SEEK_SET ? 0
                          : whence == RW_SEEK_CUR ? static_cast<Sint64>(png.at)
                                                  : static_cast<Sint64>(png.bytes.size());
        // SDL_SetError returns -1, which is what a seek callback reports on failure; `at` is left
        // as it was.
        if (base + offset < 0) return SDL_SetError("seek before the start of the image");
        png.at = static_cast<std::size_t>(base + offset);
        return static_cast<Sint64>(png.at);
    }
    static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static size_t Write(SDL_RWops* stream, const void* data, size_t size, size_t count) {
        PngBytes& png = Of(stream);
        const std::size_t length = size * count;
        // Grows only past the end, so a write after a seek back overwrites in place: 100 bytes
        // held, at 90, 20 written gives 110.
        if (png.bytes.size() < png.at + length) png.bytes.resize(png.at + length);
        std::memcpy(png.bytes.data() + png.at, data, length);
        png.at += length;
        return count;
    }
    static int Close(SDL_RWops* stream) {
        // Frees the stream alone; the bytes belong to EncodePng.
        SDL_FreeRW(stream);
        return 0;
    }
};

std::optional<std::string> EncodePng(SDL_Surface* surface) {
    PngBytes png;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return std::nullopt;
    stream->size = PngBytes::Size;
    stream->seek = PngBytes::Seek;
    stream->read = PngBytes::Read;
    stream->write = PngBytes::Write;
    stream->close = PngBytes::Close;
    stream->hidden.unknown.data1 = &png;
    // The last argument, 1, has SDL_image close the stream, so it is not closed again here.
    const bool encoded = IMG_SavePNG_RW(surface, stream, 1) == 0;
    if (!encoded) return std::nullopt;
    return std::move(png.bytes);
}

}  // namespace

bool Screenshot::Save(const std::filesystem::path& file, const AdOverlay& ads, std::string& error) {
    // The surface below borrows these pixels without copying them, so they are declared first and
    // destroyed last.
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    try {
        RenderDevice& device = RenderDevice::Current();
        device.DrawFrame(ads);
        pixels = device.ReadPixels();
        width = device.canvas().width();
        height = device.canvas().height();
    } catch (const std::runtime_error& e) {
        return error = e.what(), false;
    }
    // Rows are tightly packed: the pitch is width times 4 bytes, 2560 for a width of 640.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), width, height, kBitsPerPixel, width * kChannels, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return error = SDL_GetError(), false;
    std::error_code ec;
    // A bare file name has no folder to make. An existing folder leaves `ec` clear, so the code is
    // tested and not the returned bool.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return error = ec.message(), false;
    const auto png = EncodePng(surface.get());
    if (!png) return error = IMG_GetError(), false;
    return engine::WriteFileAtomically(file, *png, &error);
}

}  // namespace frontend
