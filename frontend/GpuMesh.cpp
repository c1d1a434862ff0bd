/*
 * Copies an engine mesh into GL buffers and draws it as indexed triangles. The constructor records
 * the vertex layout once in a vertex array object; Upload then refills the buffers behind it, and
 * Draw or DrawRange needs only to bind that object. All of it, the destructor included, needs the
 * GL context current.
 */
#include "frontend/GpuMesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "frontend/GlApi.h"

namespace frontend {
namespace {

constexpr float kChannelMax = 255;

// 28 bytes per vertex: two float triples and four colour bytes. The attribute pointers in the
// constructor take their stride and offsets from here.
struct PackedVertex {
    float position[3];
    float normal[3];
    unsigned char colour[4];
};

// One packing room for every upload, kept for the process (GL runs on one
// thread): uploading again, a mesh drawn moving each frame or a new one,
// allocates nothing once the room has grown to the largest mesh.
std::vector<PackedVertex>& Packing() {
    static std::vector<PackedVertex> room;
    return room;
}

unsigned char Channel(float value) {
    return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0f, 1.0f) * kChannelMax));
}

}  // namespace

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // This binding is stored in the bound vertex array, so Upload and the draw calls get the index
    // buffer back with it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(PackedVertex),
                          reinterpret_cast<void*>(offsetof(PackedVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(PackedVertex),
                          reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
    glEnableVertexAttribArray(2);
    // Normalised, so the shader reads byte 255 as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(PackedVertex),
                          reinterpret_cast<void*>(offsetof(PackedVertex, colour)));
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
    glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::Upload(const engine::Mesh& mesh, bool everyFrame) {
    std::vector<PackedVertex>& packed = Packing();
    packed.clear();
    for (const auto& v : mesh.vertices)
        packed.push_back({{v.position.x, v.position.y, v.position.z},
                          {v.normal.x, v.normal.y, v.normal.z},
                          {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)}});
    const GLenum usage = everyFrame ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(vao_);
    // The array buffer binding is not part of the vertex array's state, so it has to be bound
    // again here.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)), packed.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), usage);
    glBindVertexArray(0);
    indexCount_ = static_cast<int>(mesh.indices.size());
}

void GpuMesh::Draw() const {
    if (indexCount_ == 0) return;
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

// Both numbers count indices, not triangles: first 6 starts at byte 24, the third triangle. The
// range is not checked against indexCount_, so the caller must keep within the uploaded data.
void GpuMesh::DrawRange(int first, int count) const {
    if (count == 0) return;
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::size_t>(first) * sizeof(std::uint32_t)));
}

}  // namespace frontend
