/*
 * Copies a texture over the bound target with one three-vertex draw. Creating, drawing and
 * destroying all call OpenGL, so each needs the context current.
 */
#include "frontend/CanvasStretch.h"

#include "frontend/GlApi.h"
#include "frontend/ShaderProgram.h"

namespace frontend {
namespace {

constexpr int kPictureUnit = 0;

constexpr const char* kFragment = R"(
uniform sampler2D picture;
in vec2 vUv;
out vec4 fragColour;
void main() { fragColour = texture(picture, vUv); }
)";

}  // namespace

CanvasStretch::CanvasStretch()
    : program_(std::make_unique<ShaderProgram>(ShaderProgram::kFullScreenVertex, kFragment)) {
    // Stays without attributes, but a core profile still needs a vertex array bound to draw.
    glGenVertexArrays(1, &vao_);
}

CanvasStretch::~CanvasStretch() { glDeleteVertexArrays(1, &vao_); }

void CanvasStretch::Draw(unsigned texture) {
    // Left on, these could clip, blend or reject the picture. They are not restored afterwards.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    program_->Use();
    glUniform1i(program_->Uniform("picture"), kPictureUnit);
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace frontend
