/*
 * Uploads textures with mipmaps on first use and deletes them after a spell without use. Get
 * stamps an entry with the frame counter and EndFrame advances that counter, so EndFrame has to
 * run once per frame for the idle limit to count frames.
 */
#include "frontend/TextureCache.h"

#include "frontend/GlApi.h"

namespace frontend {
namespace {

unsigned Upload(const engine::Texture& texture) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.name);
}

unsigned TextureCache::Get(const std::shared_ptr<const engine::Texture>& texture) {
    auto& entry = entries_[texture.get()];
    // A fresh entry holds no texture, which marks it as not yet uploaded.
    if (!entry.texture) {
        entry.texture = texture;
        entry.name = Upload(*texture);
    }
    entry.lastUsed = frame_;
    return entry.name;
}

void TextureCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used in frame 10 stays while frame_ is 310 and goes at 311.
        if (frame_ - it->second.lastUsed <= kIdleFrames) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.name);
        it = entries_.erase(it);
    }
}

}  // namespace frontend
