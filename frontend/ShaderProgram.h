#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace frontend {

struct Matrix4;

// A linked vertex + fragment program. Sources are written in the GLSL that
// GL 3.3 core and GLES 3.0 share; the version line is prepended here.
// Throws std::runtime_error with the driver's log when a stage fails.
class ShaderProgram {
public:
    // One triangle over the whole target, made from the vertex number alone,
    // handing its fragments vUv (0–1 across the target): for full-screen passes.
    static constexpr const char* kFullScreenVertex = R"(
out vec2 vUv;
void main() {
    vUv = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

    ShaderProgram(const std::string& vertex, const std::string& fragment);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    int Uniform(const char* name);
    unsigned id() const { return program_; }

private:
    unsigned program_ = 0;
    std::map<std::string, int, std::less<>> uniforms_;
};

}  // namespace frontend
