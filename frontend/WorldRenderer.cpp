#include "frontend/WorldRenderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicle/BusSpec.h"
#include "engine/vehicle/Vehicle.h"
#include "frontend/Painter.h"
#include "frontend/RichText.h"
#include "frontend/SpritePainter.h"

namespace frontend {
namespace {

constexpr engine::Color kGrass{0.3f, 0.55f, 0.28f, 1};
constexpr engine::Color kAsphalt{0.3f, 0.31f, 0.34f, 1};
constexpr engine::Color kLaneMark{1, 1, 1, 0.22f};
constexpr engine::Color kWall{0.62f, 0.62f, 0.64f, 1};
constexpr engine::Color kHurdle{0.9f, 0.22f, 0.15f, 1};
constexpr engine::Color kHurdleInner{1, 0.6f, 0.1f, 1};
constexpr engine::Color kPlatform{0.25f, 0.45f, 0.85f, 1};
constexpr engine::Color kBlocker{0.95f, 0.85f, 0.15f, 1};
constexpr engine::Color kTriggerMark{1, 0.95f, 0.6f, 0.85f};
constexpr engine::Color kFinishFill{0.2f, 0.8f, 0.3f, 0.55f};
constexpr engine::Color kFinishEdge{1, 1, 1, 1};
constexpr engine::Color kOutline{0, 0, 0, 0.35f};
constexpr engine::Color kTyre{0.08f, 0.08f, 0.09f, 1};
constexpr engine::Color kDefaultPaint{0.95f, 0.75f, 0.1f, 1};
constexpr engine::Color kDefaultWindow{0.35f, 0.55f, 0.7f, 1};
constexpr engine::Color kDefaultStripe{1, 1, 1, 1};
constexpr engine::Color kCarColors[] = {{0.85f, 0.2f, 0.2f, 1}, {0.2f, 0.45f, 0.9f, 1}, {0.95f, 0.95f, 0.95f, 1},
                                        {0.2f, 0.7f, 0.4f, 1},  {0.5f, 0.3f, 0.7f, 1},  {0.15f, 0.15f, 0.2f, 1}};
constexpr engine::Color kConfetti[] = {{1, 0.3f, 0.3f, 1}, {0.3f, 0.8f, 1, 1}, {1, 0.9f, 0.2f, 1},
                                       {0.4f, 1, 0.4f, 1}, {1, 0.5f, 1, 1}};
constexpr engine::Color kSmoke{0.7f, 0.7f, 0.72f, 0.6f};
constexpr float kGroundTop = 0.05f;
constexpr float kGroundArea = 400;
constexpr float kLaneSpacing = 6;
constexpr float kLaneWidth = 2;
constexpr float kInset = 0.8f;
constexpr float kDash = 10;
constexpr float kMarkWidth = 3;
constexpr float kWindscreenShare = 0.12f;
constexpr float kStripeShare = 0.12f;
constexpr float kTyreWidth = 0.35f;
constexpr int kParticleCount = 60;
constexpr float kParticleSpeed = 6;
constexpr float kParticleSize = 7;
constexpr float kStarSize = 16;
constexpr float kSmokeGrowth = 3;
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool Named(const engine::GameObject& object, std::initializer_list<const char*> words) {
    const std::string name = Lower(object.name() + " " + object.tag);
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return name.find(w) != std::string::npos; });
}

const engine::Vehicle* BusOf(const engine::GameObject& object) {
    for (const auto* o = &object; o; o = o->parent())
        if (const auto* bus = o->GetComponent<engine::Vehicle>()) return bus;
    return nullptr;
}

engine::Color Paint(const std::string& hex, engine::Color fallback) {
    engine::Color color = fallback;
    RichText::ParseHexColor(hex, color);
    return color;
}

// A steady value in 0..1 per particle, so every frame draws the same burst.
float Noise(int index, int salt) {
    // Unsigned arithmetic: the hash is meant to wrap.
    auto n = static_cast<unsigned>(index) * 374761393u + static_cast<unsigned>(salt) * 668265263u;
    n = (n ^ (n >> 13)) * 1274126177u;
    return static_cast<float>((n ^ (n >> 16)) & 0xFFFF) / 65535.0f;
}

std::vector<engine::Vector2> Shrunk(const std::vector<engine::Vector2>& points, float share) {
    engine::Vector2 c{};
    for (const auto& p : points) c = c + p;
    c = c * (1.0f / static_cast<float>(points.size()));
    std::vector<engine::Vector2> out;
    for (const auto& p : points) out.push_back(c + (p - c) * share);
    return out;
}

}  // namespace

std::vector<WorldRenderer::Shape> WorldRenderer::Gather(const std::vector<engine::Scene*>& scenes) const {
    std::vector<Shape> shapes;
    for (const auto* scene : scenes) {
        for (const auto& owned : scene->objects()) {
            const engine::GameObject& object = *owned;
            if (!object.activeInHierarchy() || BusOf(object)) continue;
            if (const auto* mesh = object.GetComponent<engine::MeshRenderer>(); mesh && mesh->visible()) {
                const auto& t = object.transform();
                shapes.push_back({&object, nullptr, mesh, Role::Mesh, t.position().y + mesh->size.y * t.lossyScale().y / 2});
                continue;
            }
            for (const auto* collider : object.GetComponents<engine::Collider>()) {
                if (!collider->enabled()) continue;
                const auto* body = collider->attachedRigidbody();
                const auto* box = dynamic_cast<const engine::BoxCollider*>(collider);
                const auto& t = object.transform();
                const float halfHeight = box ? box->size().y * t.lossyScale().y / 2 : 0;
                const float top = t.TransformPoint(collider->center()).y + halfHeight;
                Role role = Role::Wall;
                if (collider->isTrigger()) role = Named(object, {"finish"}) ? Role::Finish : Role::Trigger;
                else if (object.tag == "Hurdle") role = Role::Hurdle;
                else if (body && !body->isKinematic()) role = Role::Car;
                else if (Named(object, {"lift", "ramp", "slider", "turntable", "platform"})) role = Role::Platform;
                else if (Named(object, {"blocker", "barrier"})) role = Role::Blocker;
                else if (box && top <= kGroundTop && box->size().x * box->size().z * t.lossyScale().x * t.lossyScale().z >= kGroundArea)
                    role = Role::Ground;
                shapes.push_back({&object, collider, nullptr, role, top});
            }
        }
    }
    // Ground, then the markings on it, then everything else from the lowest top up.
    const auto layer = [](Role role) { return role == Role::Ground ? 0 : role == Role::Trigger || role == Role::Finish ? 1 : 2; };
    std::stable_sort(shapes.begin(), shapes.end(), [&](const Shape& a, const Shape& b) {
        return layer(a.role) != layer(b.role) ? layer(a.role) < layer(b.role) : a.top < b.top;
    });
    return shapes;
}

void WorldRenderer::Draw(const std::vector<engine::Scene*>& scenes, const WorldView& view) {
    painter_.Clip(view.viewport);
    painter_.FillRect(view.viewport, kGrass);
    for (const auto& shape : Gather(scenes)) DrawShape(shape, view);
    for (const auto* scene : scenes)
        for (const auto& owned : scene->objects()) {
            if (!owned->activeInHierarchy()) continue;
            if (const auto* bus = owned->GetComponent<engine::Vehicle>(); bus && bus->enabled()) DrawBus(*bus, view);
            if (const auto* particles = owned->GetComponent<engine::ParticleSystem>(); particles && particles->isPlaying())
                DrawParticles(*particles, view);
        }
    painter_.Clip({});
}

void WorldRenderer::DrawShape(const Shape& shape, const WorldView& view) {
    if (shape.collider) return DrawCollider(*shape.collider, shape.role, view);
    const auto& mesh = *shape.mesh;
    const auto& t = shape.object->transform();
    if (mesh.mesh == "sphere" || mesh.mesh == "cylinder") {
        const float radius = mesh.size.x * t.lossyScale().x / 2 * view.scale;
        painter_.FillCircle(view.ToScreen(t.position()), radius, mesh.material.color);
        return;
    }
    DrawBox(*shape.object, {}, mesh.size, Role::Mesh, mesh.material.color, view);
}

void WorldRenderer::DrawCollider(const engine::Collider& collider, Role role, const WorldView& view) {
    const auto& object = collider.gameObject();
    const auto& t = object.transform();
    const engine::Color car = kCarColors[std::hash<std::string>{}(object.name()) % std::size(kCarColors)];
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider))
        return DrawBox(object, collider.center(), box->size(), role, role == Role::Car ? car : kWall, view);
    const engine::Vector2 centre = view.ToScreen(t.TransformPoint(collider.center()));
    const float scale = std::max(t.lossyScale().x, t.lossyScale().z) * view.scale;
    const engine::Color color = role == Role::Hurdle ? kHurdle : role == Role::Car ? car : kWall;
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) {
        if (collider.isTrigger()) return painter_.Ring(centre, sphere->radius() * scale, kMarkWidth, kTriggerMark);
        return painter_.FillCircle(centre, sphere->radius() * scale, color);
    }
    if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider)) {
        engine::Vector3 axis{};
        (capsule->direction() == 0 ? axis.x : capsule->direction() == 2 ? axis.z : axis.y) = 1;
        const float half = std::max(0.0f, capsule->height() / 2 - capsule->radius());
        const auto a = view.ToScreen(t.TransformPoint(collider.center() + axis * half));
        const auto b = view.ToScreen(t.TransformPoint(collider.center() - axis * half));
        painter_.Line(a, b, 2 * capsule->radius() * scale, color);
        painter_.FillCircle(a, capsule->radius() * scale, color);
        painter_.FillCircle(b, capsule->radius() * scale, color);
        return;
    }
    if (const auto* mesh = dynamic_cast<const engine::MeshCollider*>(&collider)) {
        const auto& v = mesh->vertices();
        const auto& i = mesh->indices();
        for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
            const engine::Vector2 triangle[] = {view.ToScreen(t.TransformPoint(v[static_cast<std::size_t>(i[k])])),
                                                view.ToScreen(t.TransformPoint(v[static_cast<std::size_t>(i[k + 1])])),
                                                view.ToScreen(t.TransformPoint(v[static_cast<std::size_t>(i[k + 2])]))};
            painter_.FillPolygon(triangle, color);
        }
    }
}

void WorldRenderer::DrawBox(const engine::GameObject& object, engine::Vector3 centre, engine::Vector3 size, Role role,
                            engine::Color color, const WorldView& view) {
    const auto& t = object.transform();
    std::vector<engine::Vector2> corners;
    const float sx[] = {-1, 1, 1, -1};
    const float sz[] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i)
        corners.push_back(view.ToScreen(t.TransformPoint(centre + engine::Vector3{sx[i] * size.x / 2, 0, sz[i] * size.z / 2})));
    switch (role) {
        case Role::Ground:
            painter_.FillPolygon(corners, kAsphalt);
            DrawLaneMarks(corners, size.Scaled(t.lossyScale()));
            return;
        case Role::Trigger: return painter_.DashedLoop(corners, kMarkWidth, kDash, kTriggerMark);
        case Role::Finish:
            painter_.FillPolygon(corners, kFinishFill);
            painter_.DashedLoop(corners, kMarkWidth * 2, kDash, kFinishEdge);
            return;
        case Role::Hurdle:
            painter_.FillPolygon(corners, kHurdle);
            painter_.FillPolygon(Shrunk(corners, kInset), kHurdleInner);
            return;
        default: break;
    }
    const engine::Color fill = role == Role::Platform ? kPlatform : role == Role::Blocker ? kBlocker : color;
    painter_.FillPolygon(corners, kOutline);
    painter_.FillPolygon(Shrunk(corners, kInset + (1 - kInset) / 2), fill);
}

// Parking-bay lines across the ground, every kLaneSpacing metres.
void WorldRenderer::DrawLaneMarks(const std::vector<engine::Vector2>& corners, engine::Vector3 size) {
    const int lanes = static_cast<int>(size.x / kLaneSpacing);
    const float scale = std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y) / std::max(size.x, 1.0f);
    for (int i = 1; i < lanes; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(lanes);
        const auto a = corners[0] + (corners[1] - corners[0]) * f;
        const auto b = corners[3] + (corners[2] - corners[3]) * f;
        painter_.Line(a, b, std::max(1.0f, scale * kLaneWidth / kLaneSpacing), kLaneMark);
    }
}

void WorldRenderer::DrawBus(const engine::Vehicle& bus, const WorldView& view) {
    const auto& t = bus.gameObject().transform();
    const auto& model = bus.model();
    const auto* mesh = bus.gameObject().GetComponent<engine::MeshRenderer>();
    const engine::Color paint = mesh ? mesh->material.color : Paint(model.bodyColor, kDefaultPaint);
    const auto corners = [&](float x0, float z0, float x1, float z1) {
        return std::vector<engine::Vector2>{view.ToScreen(t.TransformPoint({x0, 0, z0})), view.ToScreen(t.TransformPoint({x1, 0, z0})),
                                            view.ToScreen(t.TransformPoint({x1, 0, z1})), view.ToScreen(t.TransformPoint({x0, 0, z1}))};
    };
    const float w = model.width / 2;
    const float l = model.length / 2;
    for (int i = 0; i < bus.wheelCount(); ++i) {
        const engine::Vector3 at = bus.wheelLocalPosition(i);
        const float steer = bus.wheelSteerAngle(i) / kDegrees;
        const float r = model.wheelRadius;
        const engine::Vector3 along{r * std::sin(steer), 0, r * std::cos(steer)};
        const engine::Vector3 across{kTyreWidth * std::cos(steer), 0, -kTyreWidth * std::sin(steer)};
        const engine::Vector2 tyre[] = {view.ToScreen(t.TransformPoint(at - along - across)), view.ToScreen(t.TransformPoint(at + along - across)),
                                        view.ToScreen(t.TransformPoint(at + along + across)), view.ToScreen(t.TransformPoint(at - along + across))};
        painter_.FillPolygon(tyre, kTyre);
    }
    painter_.FillPolygon(corners(-w, -l, w, l), kOutline);
    painter_.FillPolygon(Shrunk(corners(-w, -l, w, l), kInset + (1 - kInset) * 3 / 4), paint);
    const float screen = model.length * kWindscreenShare;
    painter_.FillPolygon(Shrunk(corners(-w, l - screen, w, l), kInset), Paint(model.windowColor, kDefaultWindow));
    const float stripe = model.width * kStripeShare;
    painter_.FillPolygon(corners(-stripe / 2, -l * kInset, stripe / 2, (l - screen) * kInset), Paint(model.stripeColor, kDefaultStripe));
}

void WorldRenderer::DrawParticles(const engine::ParticleSystem& particles, const WorldView& view) {
    const float duration = std::max(particles.duration, 0.01f);
    const float t = particles.loop ? std::fmod(particles.time(), duration) : particles.time();
    const float fade = std::clamp(1 - t / duration, 0.0f, 1.0f);
    const engine::Vector2 origin = view.ToScreen(particles.gameObject().transform().position());
    SpritePainter shapes(painter_);
    for (int i = 0; i < kParticleCount; ++i) {
        const float angle = Noise(i, particles.playCount()) * 2 * std::numbers::pi_v<float>;
        const float speed = kParticleSpeed * (0.3f + Noise(i, particles.playCount() + 1)) * view.scale;
        const engine::Vector2 at = origin + engine::Vector2{std::cos(angle), std::sin(angle)} * (speed * t);
        switch (particles.kind) {
            case engine::ParticleKind::Confetti: {
                engine::Color c = kConfetti[static_cast<std::size_t>(i) % std::size(kConfetti)];
                c.a = fade;
                painter_.FillRect({at.x, at.y, kParticleSize, kParticleSize / 2}, c);
                break;
            }
            case engine::ParticleKind::Stars:
                shapes.Star({at.x - kStarSize / 2, at.y - kStarSize / 2, kStarSize, kStarSize},
                            {particles.color.r, particles.color.g * 0.9f, particles.color.b * 0.3f, fade});
                break;
            case engine::ParticleKind::Smoke:
                painter_.FillCircle(at, kParticleSize * (1 + kSmokeGrowth * t), {kSmoke.r, kSmoke.g, kSmoke.b, kSmoke.a * fade});
                break;
        }
    }
}

}  // namespace frontend
