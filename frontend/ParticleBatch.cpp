/*
 * Builds the sprites of the playing particle systems afresh on each call and keeps nothing in
 * between. Build walks the active objects, turns a system's clock into a time t and a fade, and
 * for each index passes the sprite from Particle to Emit, which appends a quad to the mesh.
 * Positions are closed formulas of t, not steps of a simulation, so frames can be skipped or
 * repeated without changing the motion.
 */
#include "frontend/ParticleBatch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "frontend/CameraView.h"

namespace frontend {
namespace {

constexpr engine::Color kConfetti[] = {
    {1, 0.3f, 0.3f, 1}, {0.3f, 0.8f, 1, 1}, {1, 0.9f, 0.2f, 1}, {0.4f, 1, 0.4f, 1}, {1, 0.5f, 1, 1}};
constexpr engine::Color kSmoke{0.72f, 0.72f, 0.74f, 0.55f};
constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float kGravity = 9.81f;
// Paper falls slowly: gravity is damped to this share.
constexpr float kConfettiFall = 0.3f;
constexpr float kConfettiSpread = 5;
constexpr float kConfettiLift = 6;  // m/s up at the burst
constexpr float kConfettiSize = 0.3f;
constexpr float kConfettiSpin = 6;
constexpr float kStarSpeed = 6;
constexpr float kStarSize = 0.6f;
constexpr float kSmokeRise = 1.2f;
constexpr float kSmokeSpread = 0.8f;
constexpr float kSmokeSize = 0.5f;
constexpr float kSmokeGrowth = 2.5f;
constexpr float kShortest = 0.01f;

// A steady value in 0..1 per particle, so every frame draws the same burst.
float Noise(int index, int salt) {
    // Unsigned arithmetic: the hash is meant to wrap.
    auto n = static_cast<unsigned>(index) * 374761393u + static_cast<unsigned>(salt) * 668265263u;
    n = (n ^ (n >> 13)) * 1274126177u;
    // The high bits are folded into the low 16, the only ones kept: 65536 levels, with both 0 and
    // 1 reachable.
    return static_cast<float>((n ^ (n >> 16)) & 0xFFFF) / 65535.0f;
}

struct Sprite {
    engine::Vector3 centre;
    float size;
    float spin;  // radians about the view axis
    engine::Color color;
    bool diamond;
};

// Appends one quad of 4 vertices and 12 indices. a and b are half axes turned by spin in the
// camera's plane. A square has its corners at plus or minus a plus or minus b, so size is its
// side; a diamond has them at plus or minus a and plus or minus b alone, so size is its diagonal.
void Emit(engine::Mesh& mesh, const Sprite& s, const CameraView& view) {
    const float c = std::cos(s.spin) * s.size / 2;
    const float n = std::sin(s.spin) * s.size / 2;
    const engine::Vector3 a = view.right * c + view.up * n;
    const engine::Vector3 b = view.up * c - view.right * n;
    const engine::Vector3 corners[] = {
        s.centre - a - (s.diamond ? engine::Vector3{} : b), s.centre + (s.diamond ? -b : a - b),
        s.centre + a + (s.diamond ? engine::Vector3{} : b), s.centre + (s.diamond ? b : b - a)};
    // Taken before the push, so the indices point at this sprite's own corners.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const auto& p : corners) mesh.vertices.push_back({p, engine::Vector3::up(), s.color});
    // Both windings: a sprite shows from either side, whatever the culling.
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3, base, base + 2,
                                             base + 1, base, base + 3, base + 2});
}

Sprite Particle(const engine::ParticleSystem& system, int i, float t, float fade, engine::Vector3 origin) {
    // Three salts per play: play 1 uses 3, 4 and 5, play 2 uses 6, 7 and 8, so a replay scatters
    // differently.
    const int salt = system.playCount() * 3;
    const float angle = Noise(i, salt) * kTau;
    const float speed = 0.3f + Noise(i, salt + 1);
    const engine::Vector3 out{std::cos(angle), 0, std::sin(angle)};
    switch (system.kind) {
        case engine::ParticleKind::Confetti: {
            const float lift = kConfettiLift * (0.6f + 0.4f * Noise(i, salt + 2));
            // At the highest lift, 6, the paper is back at the origin's height after 2 * 6 / (9.81
            // * 0.3), about 4.1 s; the clamp then holds it there.
            const float height = std::max(0.0f, lift * t - kGravity * kConfettiFall * t * t / 2);
            engine::Color c = kConfetti[static_cast<std::size_t>(i) % std::size(kConfetti)];
            c.a = fade;
            return {origin + out * (kConfettiSpread * speed * std::sqrt(t)) + engine::Vector3{0, height, 0},
                    kConfettiSize, t * kConfettiSpin * (Noise(i, salt + 2) - 0.5f) * 2, c, false};
        }
        case engine::ParticleKind::Stars: {
            const engine::Vector3 up{0, 0.5f + Noise(i, salt + 2), 0};
            return {origin + (out + up) * (kStarSpeed * speed * t),
                    kStarSize,
                    0,
                    {system.color.r, system.color.g * 0.9f, system.color.b * 0.3f, fade},
                    true};
        }
        case engine::ParticleKind::Smoke:
            return {origin + out * (kSmokeSpread * speed * t) + engine::Vector3{0, kSmokeRise * t * (0.5f + speed), 0},
                    kSmokeSize * (1 + kSmokeGrowth * t),
                    angle,
                    {kSmoke.r, kSmoke.g, kSmoke.b, kSmoke.a * fade},
                    false};
    }
    // A kind outside the switch gives a sprite of size 0, whose corners coincide and cover no
    // pixels.
    return {};
}

}  // namespace

engine::Mesh ParticleBatch::Build(const std::vector<engine::Scene*>& scenes, const CameraView& view) {
    engine::Mesh mesh;
    for (const auto* scene : scenes)
        for (const auto& owned : scene->objects()) {
            if (!owned->activeInHierarchy()) continue;
            const auto* system = owned->GetComponent<engine::ParticleSystem>();
            if (!system || !system->enabled() || !system->isPlaying()) continue;
            // Keeps a zero duration out of fmod and the fade's division. A 2 s loop at time 5
            // gives t = 1 and fade 0.5; without looping, t = 5 clamps the fade to 0.
            const float duration = std::max(system->duration, kShortest);
            const float t = system->loop ? std::fmod(system->time(), duration) : system->time();
            const float fade = std::clamp(1 - t / duration, 0.0f, 1.0f);
            const engine::Vector3 origin = owned->transform().position();
            for (int i = 0; i < kParticlesPerSystem; ++i) Emit(mesh, Particle(*system, i, t, fade, origin), view);
        }
    return mesh;
}

}  // namespace frontend
