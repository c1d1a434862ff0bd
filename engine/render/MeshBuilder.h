#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

// Builds a Mesh from simple solids, each placed by an optional pose. Faces
// are flat-shaded: vertices are not shared between faces. Sizes are full
// extents in metres; centres are in the mesh's object space.
class MeshBuilder {
public:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    MeshBuilder& Box(Vector3 centre, Vector3 size, Color color, Quaternion rotation = {});
    // A box whose vertical edges are rounded with the given radius (clamped to
    // half the smaller horizontal extent), drawn with `segments` per corner.
    MeshBuilder& RoundedBox(Vector3 centre, Vector3 size, float radius, Color color, int segments = 3,
                            Quaternion rotation = {});
    // A cylinder along the rotated y axis, centred on `centre`.
    MeshBuilder& Cylinder(Vector3 centre, float radius, float height, Color color, int segments = 12,
                          Quaternion rotation = {});
    // A cone (or frustum when topRadius > 0) along the rotated y axis from its base centre.
    MeshBuilder& Cone(Vector3 baseCentre, float baseRadius, float topRadius, float height, Color color,
                      int segments = 12, Quaternion rotation = {});
    // A sphere of stacked bands (a low-poly ball: a tree's crown, a bollard's cap).
    MeshBuilder& Sphere(Vector3 centre, float radius, Color color, int bands = 6, int segments = 12);
    // A convex polygon in the xy plane, extruded
    // along z from -depth/2 to +depth/2, then posed. A ramp's wedge, a roof.
    MeshBuilder& Extrusion(const std::vector<Vector2>& profile, float depth, Color color, Pose pose = {});
    // A flat-topped slab over a simple polygon of the ground plane (x, z of
    // each point; either winding, concave allowed) from y = bottom to y = top:
    // a kerbed pavement with bays cut into it.
    MeshBuilder& Slab(const std::vector<Vector2>& outline, float bottom, float top, Color color);
    // A flat quad lying on y = centre.y, facing up; road paint and markings.
    MeshBuilder& Decal(Vector3 centre, Vector2 size, Color color, float yawDegrees = 0);
    // Digits as seven-segment bars `depth` thick, in the rotated xy plane,
    // centred on `centre` and reading along the rotated x axis: a sign's figures.
    MeshBuilder& Number(const std::string& digits, Vector3 centre, float height, float depth, Color color,
                        Quaternion rotation = {});
    // A flat band `width` wide along a path of points, facing up: a line
    // painted on the ground.
    MeshBuilder& Ribbon(const std::vector<Vector3>& path, float width, Color color);
    // Appends another mesh as it is, then posed.
    MeshBuilder& Append(const Mesh& other, Pose pose = {});

    bool empty() const { return mesh_.indices.empty(); }
    // The finished mesh; the builder is left empty.
    std::shared_ptr<const Mesh> Build();

private:
    // Faces are wound away from `inside`, a point within the convex solid.
    void Triangle(Vector3 a, Vector3 b, Vector3 c, Color color, Vector3 inside);
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color, Vector3 inside);
    void Prism(const std::vector<Vector3>& bottom, const std::vector<Vector3>& top, Color color);

    Mesh mesh_;
};

}  // namespace engine
