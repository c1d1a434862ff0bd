#include "frontend/SkyPass.h"

#include "frontend/GlApi.h"
#include "frontend/ShaderProgram.h"
#include "frontend/WorldShaders.h"

namespace frontend {
namespace {

constexpr std::array<engine::Vector2, 4> kClipSquare{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

// How steeply the ray through a point of the clip square climbs, as the sky's
// shader works it out. It is affine across the square, for a perspective lens
// and an orthographic one alike, so its sign cuts the square along a line.
float Climb(const Matrix4& inverse, engine::Vector2 p) {
    const auto far = inverse.Project({p.x, p.y, 1});
    const auto near = inverse.Project({p.x, p.y, -1});
    return far[1] / far[3] - near[1] / near[3];
}

}  // namespace

SkyPass::Polygon SkyPass::AboveHorizon(const Matrix4& inverseViewProjection) {
    Polygon cut;
    for (std::size_t i = 0; i < kClipSquare.size(); ++i) {
        const engine::Vector2 a = kClipSquare[i];
        const engine::Vector2 b = kClipSquare[(i + 1) % kClipSquare.size()];
        const float climbA = Climb(inverseViewProjection, a);
        const float climbB = Climb(inverseViewProjection, b);
        if (climbA >= 0) cut.corners[cut.count++] = a;
        if ((climbA >= 0) != (climbB >= 0)) cut.corners[cut.count++] = a + (b - a) * (climbA / (climbA - climbB));
    }
    // A sliver with no area is no sky.
    if (cut.count < 3) cut.count = 0;
    return cut;
}

SkyPass::SkyPass() : program_(std::make_unique<ShaderProgram>(WorldShaders::kSkyVertex, WorldShaders::kSkyFragment)) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(Polygon::corners), nullptr, GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(engine::Vector2), nullptr);
    glBindVertexArray(0);
}

SkyPass::~SkyPass() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void SkyPass::Draw(const Matrix4& viewProjection, engine::Vector3 towardSun, engine::Vector3 sunColour) {
    const Matrix4 inverse = viewProjection.Inverse();
    const Polygon sky = AboveHorizon(inverse);
    if (sky.count == 0) return;
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    program_->Use();
    glUniformMatrix4fv(program_->Uniform("inverseViewProjection"), 1, GL_FALSE, inverse.data());
    const auto set = [this](const char* name, engine::Vector3 v) {
        glUniform3f(program_->Uniform(name), v.x, v.y, v.z);
    };
    set("towardSun", towardSun);
    set("zenith", kZenith);
    set("horizon", kHorizon);
    set("sunColour", sunColour);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(sky.count * sizeof(engine::Vector2)),
                    sky.corners.data());
    glDrawArrays(GL_TRIANGLE_FAN, 0, static_cast<GLsizei>(sky.count));
}

}  // namespace frontend
