#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Vector3.h"
#include "engine/render/Material.h"

namespace engine {

// A picture the GPU draws into instead of the screen: a flat image, or a
// cube map of six square faces seen from one point (reflections). The
// engine only records what is asked of it; the front-end owns the pixels
// and carries out the requests when it next draws.
class RenderTexture {
public:
    enum class Dimension { Flat, Cube };

    // Faces of a cube capture as bits: +x, -x, +y, -y, +z, -z.
    static constexpr int kAllFaces = 63;

    // A capture of the world from `eye` into the faces of a cube map.
    struct CubeCapture {
        Vector3 eye;
        float nearClip = 0;
        float farClip = 0;
        int faceMask = kAllFaces;
    };
    // A texture copied over the whole target through a material: each pixel
    // is the source's times the material's colour, plus its emission. With
    // no source the target is filled with the material's colour.
    struct Blit {
        std::shared_ptr<const Texture> source;
        Material material;
    };

    RenderTexture(int width, int height, int depthBits) : width_(width), height_(height), depthBits_(depthBits) {}

    int width() const { return width_; }
    int height() const { return height_; }
    int depthBits() const { return depthBits_; }
    Dimension dimension = Dimension::Flat;

    void RequestCapture(const CubeCapture& capture);
    void RequestBlit(Blit blit);
    // How many captures and blits were asked for in all, for tests and the front-end's bookkeeping.
    std::uint64_t requests() const { return requests_; }
    const std::optional<CubeCapture>& pendingCapture() const { return capture_; }
    const std::optional<Blit>& pendingBlit() const { return blit_; }
    // Called by the front-end once it has drawn what was asked.
    void MarkDrawn();

private:
    int width_;
    int height_;
    int depthBits_;
    std::uint64_t requests_ = 0;
    std::optional<CubeCapture> capture_;
    std::optional<Blit> blit_;
};

}  // namespace engine
