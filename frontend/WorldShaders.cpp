#include "frontend/WorldShaders.h"

namespace frontend {

// Meshes are flat-shaded, so light and fog are worked out per vertex; only
// the shadow and a reflective material's mirror image are looked up per pixel. A software rasteriser is fill-bound.
// Prepended to the lit fragment programs of reflective meshes: a glossy coat
// that adds the mirrored room on top of the lit colour (so bright paint stays
// bright), a little more of it at grazing angles.
const char* const WorldShaders::kGloss = R"(
uniform samplerCube reflectionMap;
uniform float reflectivity;
uniform vec3 eye;
vec3 Coat(vec3 colour, vec3 world, vec3 normal) {
    if (reflectivity <= 0.0) return colour;
    vec3 view = normalize(world - eye);
    vec3 n = normalize(normal);
    float grazing = pow(1.0 - max(dot(-view, n), 0.0), 3.0);
    return colour + texture(reflectionMap, reflect(view, n)).rgb * reflectivity * mix(0.6, 1.0, grazing);
}
)";

// Worked out per pixel, so a checked floor is a few large panels rather than
// two triangles a square: a software rasteriser pays for every triangle.
const char* const WorldShaders::kChecked = R"(
uniform float checkerSize;
const float kLighterSquare = 0.09;
vec3 Coat(vec3 colour, vec3 world, vec3 normal) {
    vec2 square = floor(world.xz / checkerSize);
    return colour * (1.0 + kLighterSquare * mod(square.x + square.y, 2.0));
}
)";

// Every other mesh gets this in its place. A software rasteriser runs both
// sides of a branch, so a reflectivity of 0 would still pay for the cube lookup.
const char* const WorldShaders::kMatte = R"(
vec3 Coat(vec3 colour, vec3 world, vec3 normal) { return colour; }
)";

// Prepended to both lit vertex programs: the pose, the light before the
// surface's colour, the fog's depth, the alpha and the place in the sun's map.
const char* const WorldShaders::kPlaceVertex = R"(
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
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
out float vAlpha;
out vec3 vLight;
out vec3 vWorld;
out vec3 vNormal;
void PlaceVertex(out vec3 sky, out vec3 sun, out float fog) {
    vec4 world = model * vec4(position, 1.0);
    vec3 n = normalize(mat3(model) * normal);
    vWorld = world.xyz;
    vNormal = n;
    sky = mix(groundAmbient, skyAmbient, 0.5 + 0.5 * n.y);
    sun = sunColour * max(dot(n, towardSun), 0.0);
    float distance = length(world.xyz - eye) * fogDensity;
    fog = 1.0 - exp(-distance * distance);
    vAlpha = colour.a * tint.a;
    vec4 light = lightViewProjection * world;
    vLight = light.xyz / light.w * 0.5 + 0.5;
    gl_Position = viewProjection * world;
}
)";

// Glowing parts show through the fog.
const char* const WorldShaders::kLitVertex = R"(
uniform vec3 emission;
out vec3 vAmbient;
out vec3 vSun;
out float vFog;
void main() {
    vec3 sky;
    vec3 sun;
    float fog;
    PlaceVertex(sky, sun, fog);
    vec3 base = colour.rgb * tint.rgb;
    vAmbient = base * sky + emission;
    vSun = base * sun;
    float glow = clamp(max(emission.r, max(emission.g, emission.b)), 0.0, 1.0);
    vFog = fog * (1.0 - 0.7 * glow);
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
in vec3 vWorld;
in vec3 vNormal;
out vec4 fragColour;
void main() {
    bool inMap = all(greaterThan(vLight.xy, vec2(0.0))) && all(lessThan(vLight, vec3(1.0)));
    float lit = inMap ? texture(shadowMap, vec3(vLight.xy, vLight.z - shadowBias)) : 1.0;
    vec3 colour = vAmbient + vSun * lit;
    fragColour = vec4(mix(Coat(colour, vWorld, vNormal), fogColour, vFog), vAlpha);
}
)";

// Side faces take the side bands, everything else the ends-and-roof band.
// Each band's rows are kept half a texel in from its edges so the filter
// never reads the band next to it.
const char* const WorldShaders::kTexturedVertex = R"(
uniform vec3 boundsMin;
uniform vec3 boundsMax;
uniform float bandTexel;
out vec3 vBase;
out vec3 vAmbient;
out vec3 vSun;
out float vFog;
out vec2 vUv;
void main() {
    PlaceVertex(vAmbient, vSun, vFog);
    vBase = colour.rgb * tint.rgb;
    vec3 s = (position - boundsMin) / max(boundsMax - boundsMin, vec3(0.0001));
    vec3 a = abs(normal);
    vec2 uv;
    float band;
    if (a.x >= a.y && a.x >= a.z) {
        uv = vec2(s.z, s.y);
        band = normal.x > 0.0 ? 0.0 : 1.0;
    } else if (a.y >= a.z) {
        uv = vec2(s.z, s.x);
        band = 2.0;
    } else {
        uv = vec2(s.x, s.y);
        band = 2.0;
    }
    float v = clamp(uv.y, bandTexel, 1.0 - bandTexel);
    vUv = vec2(uv.x, (band + v) / 3.0);
}
)";

const char* const WorldShaders::kTexturedFragment = R"(
uniform vec3 fogColour;
uniform float shadowBias;
uniform vec3 emission;
uniform sampler2DShadow shadowMap;
uniform sampler2D mainTexture;
in vec3 vBase;
in vec3 vAmbient;
in vec3 vSun;
in float vFog;
in float vAlpha;
in vec3 vLight;
in vec2 vUv;
in vec3 vWorld;
in vec3 vNormal;
out vec4 fragColour;
void main() {
    bool inMap = all(greaterThan(vLight.xy, vec2(0.0))) && all(lessThan(vLight, vec3(1.0)));
    float lit = inMap ? texture(shadowMap, vec3(vLight.xy, vLight.z - shadowBias)) : 1.0;
    vec3 base = vBase * texture(mainTexture, vUv).rgb;
    vec3 colour = base * (vAmbient + vSun * lit) + emission;
    fragColour = vec4(mix(Coat(colour, vWorld, vNormal), fogColour, vFog), vAlpha);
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
