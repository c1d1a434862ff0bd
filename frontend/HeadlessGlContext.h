#pragma once

#include <string>

namespace frontend {

// A GL 3.3 core context with no window and no display, through EGL on
// Mesa's surfaceless platform; drawing goes to framebuffer objects. Throws
// std::runtime_error with one line saying why when none can be made.
class HeadlessGlContext {
public:
    HeadlessGlContext();
    ~HeadlessGlContext();
    HeadlessGlContext(const HeadlessGlContext&) = delete;
    HeadlessGlContext& operator=(const HeadlessGlContext&) = delete;

    void MakeCurrent();

private:
    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace frontend
