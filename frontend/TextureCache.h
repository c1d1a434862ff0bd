#pragma once

#include <map>
#include <memory>

#include "engine/render/Texture.h"

namespace frontend {

// Textures on the GPU, uploaded the first time they are drawn and kept while
// drawn, like MeshCache; the cache holds its own reference, so a texture's
// address is never reused while it is cached.
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The GL name of the texture, uploaded if it is new.
    unsigned Get(const std::shared_ptr<const engine::Texture>& texture);
    // Ends one frame: lets go of textures unused for kIdleFrames frames.
    void EndFrame();

    static constexpr int kIdleFrames = 300;

private:
    struct Entry {
        std::shared_ptr<const engine::Texture> texture;
        unsigned name = 0;
        long long lastUsed = 0;
    };

    std::map<const engine::Texture*, Entry> entries_;
    long long frame_ = 0;
};

}  // namespace frontend
