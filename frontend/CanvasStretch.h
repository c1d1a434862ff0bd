#pragma once

#include <memory>

namespace frontend {

class ShaderProgram;

// Stretches a picture (the canvas's colour texture) over the whole bound
// target with one triangle and a linear filter: the cheapest full pass a
// software rasteriser offers, where a filtered framebuffer blit costs about
// twice as much.
class CanvasStretch {
public:
    CanvasStretch();
    ~CanvasStretch();
    CanvasStretch(const CanvasStretch&) = delete;
    CanvasStretch& operator=(const CanvasStretch&) = delete;

    void Draw(unsigned texture);

private:
    std::unique_ptr<ShaderProgram> program_;
    unsigned vao_ = 0;
};

}  // namespace frontend
