#include "frontend/WorldShaders.h"

namespace frontend {

const char* const WorldShaders::kLitVertex = R"(
uniform mat4 viewProjection;
uniform mat4 lightViewProjection;
uniform mat4 model;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColour;
out vec4 vLight;
void main() {
    vec4 world = model * vec4(position, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(model) * normal;
    vColour = colour;
    vLight = lightViewProjection * world;
    gl_Position = viewProjection * world;
}
)";

const char* const WorldShaders::kLitFragment = R"(
uniform vec3 towardSun;
uniform vec3 sunColour;
uniform vec3 skyAmbient;
uniform vec3 groundAmbient;
uniform vec3 fogColour;
uniform float fogDensity;
uniform vec3 eye;
uniform vec4 tint;
uniform vec3 emission;
uniform float shadowBias;
uniform sampler2DShadow shadowMap;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColour;
in vec4 vLight;
out vec4 fragColour;

float Sunlit() {
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    return texture(shadowMap, vec3(p.xy, p.z - shadowBias));
}

void main() {
    vec3 n = normalize(vNormal);
    float facing = dot(n, towardSun);
    float sun = facing > 0.0 ? facing * Sunlit() : 0.0;
    vec3 ambient = mix(groundAmbient, skyAmbient, 0.5 + 0.5 * n.y);
    vec3 base = vColour.rgb * tint.rgb;
    vec3 lit = base * (ambient + sunColour * sun) + emission;
    float distance = length(vWorld - eye) * fogDensity;
    float glow = clamp(max(emission.r, max(emission.g, emission.b)), 0.0, 1.0);
    float fog = (1.0 - exp(-distance * distance)) * (1.0 - 0.7 * glow);
    fragColour = vec4(mix(lit, fogColour, fog), vColour.a * tint.a);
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
    vec3 sky = mix(horizon, zenith, sqrt(clamp(d.y, 0.0, 1.0)));
    float sun = pow(max(dot(d, towardSun), 0.0), 400.0) + 0.25 * pow(max(dot(d, towardSun), 0.0), 12.0);
    fragColour = vec4(sky + sunColour * sun, 1.0);
}
)";

}  // namespace frontend
