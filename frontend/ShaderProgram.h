#pragma once

#include <map>
#include <functional>
#include <string>
#include <string_view>

namespace frontend {

struct Matrix4;

// A linked vertex + fragment program. Sources are written in the GLSL that
// GL 3.3 core and GLES 3.0 share; the version line is prepended here.
// Throws std::runtime_error with the driver's log when a stage fails.
class ShaderProgram {
public:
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
