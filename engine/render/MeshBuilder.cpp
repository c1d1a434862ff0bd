/*
 * Collects flat-shaded solids and ground shapes into one mesh. Box, RoundedBox, Extrusion and a
 * Cone with a flat top make two matching loops of points for Prism, which splits them into quads
 * and triangles; Cylinder and Sphere go through Cone, and Number through Box. Triangle and Quad
 * write the vertices, and use a point on the inner side to turn the face outwards, so callers need
 * not order corners by winding. Everything gathers in mesh_ until Build moves it out and leaves
 * the builder empty.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/SevenSegment.h"

namespace engine {

namespace {

Vector3 Centroid(const std::vector<Vector3>& points) {
    Vector3 sum;
    for (Vector3 p : points) sum += p;
    // An empty list skips the division by zero.
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

// The loop lies in the local xz plane and starts at +x. The first point is not repeated at the
// end, so users wrap the index to close it.
std::vector<Vector3> Circle(Vector3 centre, float radius, int segments, Quaternion rotation) {
    std::vector<Vector3> loop;
    loop.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        loop.push_back(centre + rotation * Vector3{std::cos(angle) * radius, 0, std::sin(angle) * radius});
    }
    return loop;
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vector3 centre, Vector3 size, Color color, Quaternion rotation) {
    const Vector3 h = size * 0.5f;
    std::vector<Vector3> bottom;
    std::vector<Vector3> top;
    // The corners go round the rectangle in order, because Prism joins each point to the next; a
    // swapped pair would cross the sides.
    for (Vector3 corner :
         {Vector3{-h.x, 0, -h.z}, Vector3{h.x, 0, -h.z}, Vector3{h.x, 0, h.z}, Vector3{-h.x, 0, h.z}}) {
        bottom.push_back(centre + rotation * (corner - Vector3{0, h.y, 0}));
        top.push_back(centre + rotation * (corner + Vector3{0, h.y, 0}));
    }
    Prism(bottom, top, color);
    return *this;
}

MeshBuilder& MeshBuilder::Number(const std::string& digits, Vector3 centre, float height, float depth, Color color,
                                 Quaternion rotation) {
    const float width = height * SevenSegment::kWidthShare;
    const float advance = height * SevenSegment::kAdvanceShare;
    const float start = SevenSegment::Start(digits) * height;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const float left = start + advance * static_cast<float>(i);
        for (const auto& s : SevenSegment::Lit(digits[i])) {
            // Segment corners are shares of the digit's width and height; taking 0.5 off the
            // height share puts the digit's middle on `centre`.
            const Vector3 middle{left + (s.x0 + s.x1) / 2 * width, ((s.y0 + s.y1) / 2 - 0.5f) * height, 0};
            Box(centre + rotation * middle, {(s.x1 - s.x0) * width, (s.y1 - s.y0) * height, depth}, color, rotation);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::RoundedBox(Vector3 centre, Vector3 size, float radius, Color color, int segments,
                                     Quaternion rotation) {
    const Vector3 h = size * 0.5f;
    // A larger radius would make the corner arcs overlap. A size of (2, 1, 4) allows at most 1,
    // which rounds the short sides into half circles.
    radius = std::min(radius, std::min(h.x, h.z));
    if (radius <= 0) return Box(centre, size, color, rotation);
    segments = std::max(1, segments);
    // The order must match the quarter turns below: c = 0 sweeps 0 to 90 degrees about the (+x,
    // +z) corner, c = 1 sweeps 90 to 180 about (-x, +z), and so on.
    const Vector2 corners[] = {{h.x - radius, h.z - radius},
                               {-(h.x - radius), h.z - radius},
                               {-(h.x - radius), -(h.z - radius)},
                               {h.x - radius, -(h.z - radius)}};
    std::vector<Vector3> bottom;
    std::vector<Vector3> top;
    for (int c = 0; c < 4; ++c) {
        // Both ends of the arc are included, so a corner adds segments + 1 points. The straight
        // sides appear where Prism joins one corner's last point to the next one's first.
        for (int s = 0; s <= segments; ++s) {
            const float angle = (static_cast<float>(c) + static_cast<float>(s) / static_cast<float>(segments)) *
                                std::numbers::pi_v<float> / 2;
            const Vector3 flat{corners[c].x + std::cos(angle) * radius, 0, corners[c].y + std::sin(angle) * radius};
            bottom.push_back(centre + rotation * (flat - Vector3{0, h.y, 0}));
            top.push_back(centre + rotation * (flat + Vector3{0, h.y, 0}));
        }
    }
    Prism(bottom, top, color);
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(Vector3 centre, float radius, float height, Color color, int segments,
                                   Quaternion rotation) {
    const Vector3 half = rotation * Vector3{0, height * 0.5f, 0};
    // Cone measures from its base, Cylinder from its middle, hence the shift by half the height
    // along the rotated axis.
    return Cone(centre - half, radius, radius, height, color, segments, rotation);
}

MeshBuilder& MeshBuilder::Cone(Vector3 baseCentre, float baseRadius, float topRadius, float height, Color color,
                               int segments, Quaternion rotation) {
    segments = std::max(3, segments);
    const Vector3 topCentre = baseCentre + rotation * Vector3{0, height, 0};
    const std::vector<Vector3> bottom = Circle(baseCentre, baseRadius, segments, rotation);
    if (topRadius > 0) {
        Prism(bottom, Circle(topCentre, topRadius, segments, rotation), color);
        return *this;
    }
    // The reference point must lie off the base plane as well as inside the sides: at baseCentre
    // itself the dot product for the base triangles would be 0 and could not tell which way they
    // face.
    const Vector3 inside = Vector3::Lerp(baseCentre, topCentre, 0.25f);
    for (std::size_t i = 0; i < bottom.size(); ++i) {
        const Vector3 a = bottom[i];
        const Vector3 b = bottom[(i + 1) % bottom.size()];
        Triangle(a, b, topCentre, color, inside);
        Triangle(a, b, baseCentre, color, inside);
    }
    return *this;
}

// Stacks cones between latitudes evenly spaced in angle, not in height. With 4 bands the edges lie
// at -90, -45, 0, 45 and 90 degrees, so the lowest band is about 0.29 of the radius high and the
// next 0.71.
MeshBuilder& MeshBuilder::Sphere(Vector3 centre, float radius, Color color, int bands, int segments) {
    bands = std::max(2, bands);
    for (int band = 0; band < bands; ++band) {
        const float a0 = std::numbers::pi_v<float> * (static_cast<float>(band) / static_cast<float>(bands) - 0.5f);
        const float a1 = std::numbers::pi_v<float> * (static_cast<float>(band + 1) / static_cast<float>(bands) - 0.5f);
        const Vector3 base = centre + Vector3{0, radius * std::sin(a0), 0};
        const float height = radius * (std::sin(a1) - std::sin(a0));
        const float bottom = radius * std::cos(a0);
        // The float nearest to 90 degrees has a cosine a hair below zero, not exactly zero. The
        // `<= 0` test below and Cone's `topRadius > 0` both allow for that, so the two poles come
        // out pointed.
        const float top = radius * std::cos(a1);
        // The poles are points: a cone, upside down for the bottom one.
        if (bottom <= 0) {
            // The cone's base sits on the band's upper edge, and the half turn about x points its
            // tip down to the pole.
            Cone(base + Vector3{0, height, 0}, top, 0, height, color, segments,
                 Quaternion::AngleAxis(180, Vector3::right()));
        } else {
            Cone(base, bottom, top, height, color, segments);
        }
    }
    return *this;
}

// The profile lies in the pose's xy plane with the depth split evenly about it. It must be convex,
// as Prism closes the ends with a fan from the first point; Slab is the one that takes hollow
// outlines.
MeshBuilder& MeshBuilder::Extrusion(const std::vector<Vector2>& profile, float depth, Color color, Pose pose) {
    std::vector<Vector3> back;
    std::vector<Vector3> front;
    for (Vector2 p : profile) {
        back.push_back(pose.position + pose.rotation * Vector3{p.x, p.y, -depth * 0.5f});
        front.push_back(pose.position + pose.rotation * Vector3{p.x, p.y, depth * 0.5f});
    }
    Prism(back, front, color);
    return *this;
}

namespace {

// Twice the signed area of the triangle o, a, b, positive for a left turn: (0, 0), (1, 0), (0, 1)
// gives 1.
float Cross2(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Strict tests, so a point on an edge does not count as inside. The corners must be
    // counter-clockwise.
    return Cross2(a, b, p) > 0 && Cross2(b, c, p) > 0 && Cross2(c, a, p) > 0;
}

// Ear clipping of a counter-clockwise simple polygon: index triples.
std::vector<std::array<std::size_t, 3>> Ears(const std::vector<Vector2>& loop) {
    std::vector<std::size_t> left(loop.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = i;
    std::vector<std::array<std::size_t, 3>> ears;
    while (left.size() > 3) {
        bool clipped = false;
        // One ear is cut per pass and the scan starts over, since the erase shifts the positions.
        // A simple polygon of n points ends as n - 2 triangles.
        for (std::size_t k = 0; k < left.size() && !clipped; ++k) {
            const std::size_t a = left[(k + left.size() - 1) % left.size()];
            const std::size_t b = left[k];
            const std::size_t c = left[(k + 1) % left.size()];
            // A hollow or straight corner cannot be an ear.
            if (Cross2(loop[a], loop[b], loop[c]) <= 0) continue;
            bool empty = true;
            for (const std::size_t other : left) {
                if (other != a && other != b && other != c && InTriangle(loop[other], loop[a], loop[b], loop[c])) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            ears.push_back({a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
            clipped = true;
        }
        // Only a polygon that crosses itself has no ear left.
        if (!clipped) return ears;
    }
    // Loops of fewer than three points give no triangles.
    if (left.size() == 3) ears.push_back({left[0], left[1], left[2]});
    return ears;
}

}  // namespace

// Makes the top and the sides only; the underside stays open. `top` must be above `bottom`,
// because the reference points for the faces are taken from the heights between them.
MeshBuilder& MeshBuilder::Slab(const std::vector<Vector2>& outline, float bottom, float top, Color color) {
    std::vector<Vector2> loop = outline;
    float area = 0;
    // The sum is twice the signed area, negative for a clockwise outline. Ears and the inward
    // nudge below both need a counter-clockwise loop, so such an outline is reversed first.
    for (std::size_t i = 0; i < loop.size(); ++i) area += Cross2({}, loop[i], loop[(i + 1) % loop.size()]);
    if (area < 0) std::reverse(loop.begin(), loop.end());
    const auto at = [](Vector2 p, float y) { return Vector3{p.x, y, p.y}; };
    for (const auto& [a, b, c] : Ears(loop)) {
        const Vector2 middle = (loop[a] + loop[b] + loop[c]) * (1.0f / 3);
        Triangle(at(loop[a], top), at(loop[b], top), at(loop[c], top), color, at(middle, bottom));
    }
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vector2 a = loop[i];
        const Vector2 b = loop[(i + 1) % loop.size()];
        // Inside a counter-clockwise loop lies to the left of each edge.
        const Vector2 inward = Vector2{a.y - b.y, b.x - a.x} * 0.01f;
        // The edge's middle, moved inwards by a hundredth of its length: from (0, 0) to (2, 0)
        // this is (1, 0.02). The outline's centroid would not do, as it can lie on the outer side
        // of an edge of a hollow shape.
        const Vector2 inside = (a + b) * 0.5f + inward;
        Quad(at(a, bottom), at(b, bottom), at(b, top), at(a, top), color, at(inside, (bottom + top) / 2));
    }
    return *this;
}

MeshBuilder& MeshBuilder::Decal(Vector3 centre, Vector2 size, Color color, float yawDegrees) {
    const Quaternion yaw = Quaternion::AngleAxis(yawDegrees, Vector3::up());
    const float hx = size.x * 0.5f;
    const float hz = size.y * 0.5f;
    // A reference point underneath makes the single face look up, whatever the yaw.
    const Vector3 below = centre - Vector3::up();
    Quad(centre + yaw * Vector3{-hx, 0, -hz}, centre + yaw * Vector3{hx, 0, -hz}, centre + yaw * Vector3{hx, 0, hz},
         centre + yaw * Vector3{-hx, 0, hz}, color, below);
    return *this;
}

MeshBuilder& MeshBuilder::Ribbon(const std::vector<Vector3>& path, float width, Color color) {
    const float half = width * 0.5f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vector3 from = path[i - 1];
        const Vector3 to = path[i];
        Vector3 along = to - from;
        // Flattened only to find the sideways direction, so the ribbon stays level across its
        // width while its ends keep their own heights on a slope.
        along.y = 0;
        // Repeated points and purely vertical steps have no sideways direction to normalise, so
        // they are skipped.
        if (along.Length() <= 0) continue;
        const Vector3 side = Vector3::Cross(Vector3::up(), along).Normalized() * half;
        // Each step gets a quad of its own; at a bend neighbouring quads overlap on the inner side
        // and leave a notch on the outer one.
        Quad(from - side, from + side, to + side, to - side, color, from - Vector3::up());
    }
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& other, Pose pose) {
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (MeshVertex v : other.vertices) {
        v.position = pose.position + pose.rotation * v.position;
        // A normal is a direction, so it is rotated but not moved.
        v.normal = pose.rotation * v.normal;
        mesh_.vertices.push_back(v);
    }
    // Indices count from the other mesh's first vertex. After one Box, which writes 28 vertices,
    // its index 0 becomes 28.
    for (std::uint32_t index : other.indices) mesh_.indices.push_back(base + index);
    return *this;
}

std::shared_ptr<const Mesh> MeshBuilder::Build() {
    Mesh mesh = std::move(mesh_);
    // A moved-from mesh holds unspecified contents, so it is reset before the builder is used
    // again.
    mesh_ = {};
    if (!mesh.vertices.empty()) {
        // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies away
        // from it.
        mesh.boundsMin = mesh.boundsMax = mesh.vertices.front().position;
        for (const MeshVertex& v : mesh.vertices) {
            mesh.boundsMin = {std::min(mesh.boundsMin.x, v.position.x), std::min(mesh.boundsMin.y, v.position.y),
                              std::min(mesh.boundsMin.z, v.position.z)};
            mesh.boundsMax = {std::max(mesh.boundsMax.x, v.position.x), std::max(mesh.boundsMax.y, v.position.y),
                              std::max(mesh.boundsMax.z, v.position.z)};
        }
    }
    return std::make_shared<const Mesh>(std::move(mesh));
}

void MeshBuilder::Triangle(Vector3 a, Vector3 b, Vector3 c, Color color, Vector3 inside) {
    Vector3 normal = Vector3::Cross(b - a, c - a);
    // A negative product means the normal points towards `inside`. Swapping two corners reverses
    // the winding, and the normal is negated to stay in step with it.
    if (Vector3::Dot(normal, a - inside) < 0) {
        std::swap(b, c);
        normal = -normal;
    }
    normal = normal.Normalized();
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    // Corners are not shared between faces, since each vertex carries its face's normal.
    for (Vector3 p : {a, b, c}) mesh_.vertices.push_back({p, normal, color});
    mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
}

void MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color, Vector3 inside) {
    Vector3 normal = Vector3::Cross(b - a, c - a);
    if (Vector3::Dot(normal, a - inside) < 0) {
        // Swapping the two corners next to a reverses the loop; swapping b and c would make the
        // quad cross itself.
        std::swap(b, d);
        normal = -normal;
    }
    normal = normal.Normalized();
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (Vector3 p : {a, b, c, d}) mesh_.vertices.push_back({p, normal, color});
    // Two triangles split along the diagonal from a to c. The one normal comes from a, b and c, so
    // d should lie in their plane.
    mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Two matching convex loops joined by side quads and closed by caps.
void MeshBuilder::Prism(const std::vector<Vector3>& bottom, const std::vector<Vector3>& top, Color color) {
    // Halfway between the two centroids is inside any solid with convex loops, so it can orient
    // the sides and both caps.
    const Vector3 inside = Vector3::Lerp(Centroid(bottom), Centroid(top), 0.5f);
    const std::size_t n = bottom.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        Quad(bottom[i], bottom[j], top[j], top[i], color, inside);
    }
    // Each cap is a fan from point 0 with n - 2 triangles: a box's four corners give two.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        Triangle(bottom[0], bottom[i], bottom[i + 1], color, inside);
        Triangle(top[0], top[i], top[i + 1], color, inside);
    }
}

}  // namespace engine
