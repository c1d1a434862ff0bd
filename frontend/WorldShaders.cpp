#include "frontend/WorldShaders.h"

namespace frontend {

// Meshes are flat-shaded, so light and fog are worked out per vertex; only
// the shadow is looked up per pixel. A software rasteriser is fill-bound.
const char* const WorldShaders::kLitVertex = R"(
uniform mat4 viewProjection;
uniform mat4 lightViewProjection;
uniform mat4 model;
uniform vec3 towardSun;
uniform vec3 sunColour;
uniform vec3 skyAmbient;
uniform vec3 groundAmbient;
uniform float fogDensity;
uniform vec3 eye;
uniform vec4 tint;
uniform vec3 emission;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
out vec3 vAmbient;
out vec3 vSun;
out float vFog;
out float vAlpha;
out vec3 vLight;
void main() {
    vec4 world = model * vec4(position, 1.0);
    vec3 n = normalize(mat3(model) * normal);
    vec3 base = colour.rgb * tint.rgb;
    vAmbient = base * mix(groundAmbient, skyAmbient, 0.5 + 0.5 * n.y) + emission;
    vSun = base * sunColour * max(dot(n, towardSun), 0.0);
    float distance = length(world.xyz - eye) * fogDensity;
    float glow = clamp(max(emission.r, max(emission.g, emission.b)), 0.0, 1.0);
    vFog = (1.0 - exp(-distance * distance)) * (1.0 - 0.7 * glow);
    vAlpha = colour.a * tint.a;
    vec4 light = lightViewProjection * world;
    vLight = light.xyz / light.w * 0.5 + 0.5;
    gl_Position = viewProjection * world;
}
)";

const char* const WorldShaders::kLitFragment = R"(
uniform vec3 fogColour;
uniform float shadowBias;
uniform sampler2DShadow shadowMap;
in vec3 vAmbient;
in vec3 vSun;
in float vFog;
in float vAlpha;
in vec3 vLight;
out vec4 fragColour;
void main() {
    bool inMap = all(greaterThan(vLight.xy, vec2(0.0))) && all(lessThan(vLight, vec3(1.0)));
    float lit = inMap ? texture(shadowMap, vec3(vLight.xy, vLight.z - shadowBias)) : 1.0;
    fragColour = vec4(mix(vAmbient + vSun * lit, fogColour, vFog), vAlpha);
}
)";

const char* const WorldShaders::kDepthVertex = R"(
uniform mat4 lightViewProjection;
uniform mat4 model;
layout(location = 0) in vec3 position;
void main() { gl_Position = lightViewProjection * model * vec4(position, 1.0); }
)";

const char* const WorldShaders::kDepthFragment = R"(
out vec4 fragColour;
void main() { fragColour = vec4(1.0); }
)";

const char* const WorldShaders::kSkyVertex = R"(
uniform mat4 inverseViewProjection;
layout(location = 0) in vec2 corner;
out vec3 vDirection;
void main() {
    vec4 far = inverseViewProjection * vec4(corner, 1.0, 1.0);
    vec4 near = inverseViewProjection * vec4(corner, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const WorldShaders::kSkyFragment = R"(
uniform vec3 towardSun;
uniform vec3 zenith;
uniform vec3 horizon;
uniform vec3 sunColour;
in vec3 vDirection;
out vec4 fragColour;
void main() {
    vec3 d = normalize(vDirection);
    float toSun = max(dot(d, towardSun), 0.0);
    float halo = toSun * toSun;
    halo *= halo;
    halo *= halo;
    fragColour = vec4(mix(horizon, zenith, clamp(d.y * 2.0, 0.0, 1.0)) + sunColour * (0.3 * halo * halo), 1.0);
}
)";

}  // namespace frontend
