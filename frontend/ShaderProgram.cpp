/*
 * Builds a GL program from two sources and remembers its uniform locations. The constructor
 * compiles both stages and links them, so an object that exists holds a linked program. Its calls
 * need the GL context current, and Use must come before uniforms are set with glUniform.
 */
#include "frontend/ShaderProgram.h"

#include <stdexcept>

#include "frontend/GlApi.h"

namespace frontend {
namespace {

#ifdef __EMSCRIPTEN__
constexpr const char* kHeader = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
#else
constexpr const char* kHeader = "#version 330 core\nprecision highp float;\n";
#endif
constexpr int kLogLength = 2048;

unsigned Compile(GLenum stage, const std::string& source) {
    const unsigned shader = glCreateShader(stage);
    // GLSL wants #version ahead of other code, so the sources passed in must not carry their own.
    const std::string text = kHeader + source;
    const char* pointer = text.c_str();
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[kLogLength] = {};
    glGetShaderInfoLog(shader, kLogLength, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& vertex, const std::string& fragment) {
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertex);
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, fragment);
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here and go with the program, so this can
    // precede the link check.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok) return;
    char log[kLogLength] = {};
    glGetProgramInfoLog(program_, kLogLength, nullptr, log);
    // A constructor that throws gets no destructor call, so the program is deleted by hand.
    glDeleteProgram(program_);
    throw std::runtime_error(std::string("shaders do not link: ") + log);
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

void ShaderProgram::Use() const { glUseProgram(program_); }

int ShaderProgram::Uniform(const char* name) {
    // Looked up by view: a name the map holds costs no string each frame.
    const auto it = uniforms_.find(std::string_view(name));
    if (it != uniforms_.end()) return it->second;
    const int location = glGetUniformLocation(program_, name);
    // A name the program lacks is kept too, as -1, which glUniform calls ignore.
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace frontend
