#pragma once

#include <vector>

namespace frontend {

// An offscreen colour + depth target of a fixed size: the canvas every frame
// is drawn into, in the window and for screenshots alike.
class Framebuffer {
public:
    Framebuffer(int width, int height);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    void Bind() const;
    int width() const { return width_; }
    int height() const { return height_; }
    unsigned id() const { return framebuffer_; }
    unsigned colourTexture() const { return colour_; }
    // RGBA rows, top row first.
    std::vector<unsigned char> ReadPixels() const;

private:
    int width_;
    int height_;
    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    unsigned depth_ = 0;
};

}  // namespace frontend
