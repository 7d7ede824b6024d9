#include "engine/render/gl/gl_shader_sources.h"

#include <sstream>

namespace Engine::ShaderSources {

namespace {
Dialect g_chosen = Dialect::Glsl330;
std::optional<Dialect> g_forced;
}  // namespace

void ChooseDialect(const char* glVersion) {
  g_chosen = glVersion && std::string(glVersion).starts_with("OpenGL ES") ? Dialect::GlslEs300 : Dialect::Glsl330;
}

void ForceDialect(std::optional<Dialect> dialect) { g_forced = dialect; }

Dialect CurrentDialect() { return g_forced.value_or(g_chosen); }

std::string Compose(const std::string& defines, const char* body) {
  // GLSL ES has no default float precision in fragment shaders; highp everywhere keeps the
  // fog, the waves and the distance-field text computed as on the desktop.
  std::string source =
      CurrentDialect() == Dialect::GlslEs300
          ? "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n"
          : "#version 330 core\n";
  std::istringstream words(defines);
  for (std::string word; words >> word;) source += "#define " + word + "\n";
  return source + body;
}

// Per-camera values every 3D program shares, distance fog and the light.
#define SKERROW_FRAME_UNIFORMS                                                                                 \
  "uniform mat4 uViewProj;\n"                                                                                  \
  "uniform vec3 uCameraPos;\n"                                                                                 \
  "uniform vec3 uLightDir;\n"                                                                                  \
  "uniform vec3 uLightColor;\n"                                                                                \
  "uniform vec3 uAmbientSky;\n"                                                                                \
  "uniform vec3 uAmbientGround;\n"                                                                             \
  "uniform vec3 uFogColor;\n"                                                                                  \
  "uniform vec3 uFog; // start, end, on\n"                                                                     \
  "uniform float uTime;\n"                                                                                     \
  "float FogAmount(vec3 world) {\n"                                                                            \
  "  return clamp((distance(world, uCameraPos) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0) * uFog.z;\n" \
  "}\n"                                                                                                        \
  "vec3 Lighting(vec3 n) {\n"                                                                                  \
  "  float ndl = dot(n, -uLightDir);\n"                                                                        \
  "  // Mostly Lambert, a little wrapped: faces turned away keep some shape instead of going flat.\n"          \
  "  float light = max(ndl, 0.0) * 0.8 + clamp(ndl * 0.5 + 0.5, 0.0, 1.0) * 0.2;\n"                            \
  "  return mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5) + uLightColor * light;\n"                        \
  "}\n"

// Light and fog are worked out per vertex: meshes are faceted (a triangle's corners share its
// normal) so nothing is lost, and a software rasteriser then shades each pixel with a product
// or two. Without a texture a pixel just takes its interpolated colour.
const char* const SurfaceVertex = SKERROW_FRAME_UNIFORMS R"(
#if defined(TEXTURED) && !defined(UV)
#define UV
#endif
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uTexST;
uniform vec4 uColor;
uniform float uDoubleSided;
out vec4 vColor;
#ifdef UV
out vec2 vUv;
out float vFog;
#endif
#ifdef TEXTURED
out vec3 vFogAdd;
#endif
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec4 base = uColor * aColor;
  vec3 rgb = base.rgb;
#ifdef LIT
  vec3 n = normalize(uNormalMatrix * aNormal);
  // A face seen from behind is lit as its back.
  if (uDoubleSided > 0.5 && dot(n, uCameraPos - world.xyz) < 0.0) n = -n;
  rgb *= Lighting(n);
#endif
  float fog = FogAmount(world.xyz);
#ifdef TEXTURED
  // texel * (lit colour faded by the fog) + the fog's share: the fragment only multiplies and adds.
  vColor = vec4(rgb * (1.0 - fog), base.a);
  vFogAdd = uFogColor * fog;
#else
  vColor = vec4(mix(rgb, uFogColor, fog), base.a);
#endif
#ifdef UV
  vUv = aUv * uTexST.xy + uTexST.zw;
  vFog = fog;
#endif
  gl_Position = uViewProj * world;
}
)";

const char* const SurfaceFragment = R"(
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
in vec3 vFogAdd;
uniform sampler2D uMainTex;
#endif
out vec4 fragColor;
void main() {
#ifdef TEXTURED
  vec4 texel = texture(uMainTex, vUv);
  fragColor = vec4(texel.rgb * vColor.rgb + vFogAdd, texel.a * vColor.a);
#else
  fragColor = vColor;
#endif
}
)";

const char* const WaterVertex = SKERROW_FRAME_UNIFORMS R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform vec4 uTexST;
uniform vec4 uWave; // height, speed, frequency
uniform vec4 uColor;
uniform vec4 uCrestColor;
#ifdef TEXTURED
out vec2 vUv;
#endif
flat out vec3 vShade;
out float vFog;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  float t = uTime * uWave.y;
  float k = uWave.z;
  // Three slow swells crossing at angles (no visible repetition near the camera), and their slopes.
  float p1 = world.x * 0.55 * k + t * 1.3;
  float p2 = world.z * 0.7 * k - t * 1.05 + world.x * 0.25 * k;
  float p3 = (world.x - world.z) * 1.3 * k + t * 2.1;
  float h = sin(p1) * 0.5 + sin(p2) * 0.35 + sin(p3) * 0.15;
  float dx = (cos(p1) * 0.5 * 0.55 + cos(p2) * 0.35 * 0.25 + cos(p3) * 0.15 * 1.3) * k * uWave.x;
  float dz = (cos(p2) * 0.35 * 0.7 - cos(p3) * 0.15 * 1.3) * k * uWave.x;
  world.y += h * uWave.x;
  vec3 n = normalize(vec3(-dx, 1.0, -dz));

  // Each triangle takes the shade of its last corner (flat): the sea stays faceted.
  vec3 albedo = mix(uColor.rgb, uCrestColor.rgb, smoothstep(0.4, 1.0, h) * 0.55);
  vec3 color = albedo * (0.8 + 0.3 * max(dot(n, -uLightDir), 0.0));
  // A sun glint on the facets turned just right (Blinn, raised to the 64th by squaring).
  vec3 halfway = normalize(normalize(uCameraPos - world.xyz) - uLightDir);
  float glint = max(dot(n, halfway), 0.0);
  glint *= glint;
  glint *= glint;
  glint *= glint;
  glint *= glint;
  glint *= glint;
  glint *= glint;
  vShade = color + uLightColor * glint * 0.3;
  vFog = FogAmount(world.xyz);
#ifdef TEXTURED
  vUv = world.xz * uTexST.xy + uTexST.zw + vec2(t * 0.015, t * 0.01);
#endif
  gl_Position = uViewProj * world;
}
)";

const char* const WaterFragment = R"(
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uMainTex;
#endif
flat in vec3 vShade;
in float vFog;
out vec4 fragColor;
uniform vec4 uColor;
uniform vec3 uFogColor;
void main() {
#ifdef TEXTURED
  vec3 color = vShade * texture(uMainTex, vUv).rgb;
#else
  vec3 color = vShade;
#endif
  fragColor = vec4(mix(color, uFogColor, vFog), uColor.a);
}
)";

const char* const ParticleFragment = R"(
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() {
  // 1 at the centre, 0 at the rim, smooth both ends: the same spot a radial texture would
  // give, for a few products instead of a fetch.
  vec2 d = vUv * 2.0 - 1.0;
  float spot = clamp(1.0 - dot(d, d), 0.0, 1.0);
  fragColor = vec4(vColor.rgb, vColor.a * spot * spot);
}
)";

const char* const GroundConeFragment = R"(
in vec4 vColor;
in vec2 vUv;  // the ground's own x and z over the radius: -1 to 1
out vec4 fragColor;
uniform vec2 uSideNormal;  // inward normal of the sector's right side: (-cos h, sin h), h the half angle
uniform float uFullCircle;
void main() {
  vec2 p = vUv;
  float r = length(p);
  float aa = max(fwidth(r), 0.002) * 1.5;
  // Folded onto the right half, a point is inside when it is on the inner side of that
  // half's straight edge; the dot product is its distance from the edge's line.
  float side = uFullCircle > 0.5 ? 1.0 : dot(vec2(abs(p.x), p.y), uSideNormal);
  float inside = (1.0 - smoothstep(1.0 - aa, 1.0, r)) * smoothstep(-aa, aa, side);
  float rim = smoothstep(0.9 - aa, 0.9, r);
  float edge = 1.0 - smoothstep(0.03, 0.03 + aa, side);
  float alpha = inside * max(mix(0.45, 0.75, r), max(rim, edge));
  fragColor = vec4(vColor.rgb, vColor.a * alpha);
}
)";

const char* const TextFragment = R"(
in vec4 vColor;
in vec2 vUv;
in float vFog;
out vec4 fragColor;
uniform sampler2D uMainTex;
uniform vec3 uFogColor;
uniform vec4 uOutlineColor;
uniform float uOutline;  // in distance units: 0.5 reaches the field's edge
void main() {
  float d = texture(uMainTex, vUv).a;
  float w = max(fwidth(d), 0.0001) * 0.7;
  float inside = smoothstep(0.5 - w, 0.5 + w, d);
  float alpha = inside * vColor.a;
  vec3 rgb = vColor.rgb;
  if (uOutline > 0.0) {
    float outer = smoothstep(0.5 - uOutline - w, 0.5 - uOutline + w, d);
    rgb = mix(mix(uOutlineColor.rgb, uFogColor, vFog), vColor.rgb, inside);
    alpha = max(alpha, outer * uOutlineColor.a * vColor.a);
  }
  fragColor = vec4(rgb, alpha);
}
)";

const char* const SkyVertex = R"(
uniform mat4 uInverseViewProj;
uniform float uSkyBottom;  // the lowest screen height (-1 to 1) where the sky can show
out vec3 vDirection;
void main() {
  // A strip from uSkyBottom to the top of the screen: below the horizon the cleared colour
  // already is the horizon's.
  vec2 corner = vec2((gl_VertexID & 1) != 0 ? 1.0 : -1.0, (gl_VertexID & 2) != 0 ? 1.0 : uSkyBottom);
  // The view ray through each corner; across the screen it varies linearly, so the corners
  // carry it and the fragments only normalise it.
  vec4 far = uInverseViewProj * vec4(corner, 1.0, 1.0);
  vec4 near = uInverseViewProj * vec4(corner, -1.0, 1.0);
  vDirection = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const SkyFragment = R"(
in vec3 vDirection;
out vec4 fragColor;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyTop;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
void main() {
  // Every pixel of an empty sky runs this: squares instead of pow keep it cheap on a CPU rasteriser.
  vec3 dir = normalize(vDirection);
  float t = clamp(dir.y / 0.7, 0.0, 1.0);
  t = t * (2.0 - t);  // eases into the top colour without a seam
  vec3 color = mix(uSkyHorizon, uSkyTop, t);
  float sun = max(dot(dir, -uLightDir), 0.0);
  float glow = sun * sun;
  glow *= glow;
  glow *= glow;
  color += uLightColor * (glow * 0.12 + smoothstep(0.9990, 0.9996, sun) * 0.5);
  fragColor = vec4(color, 1.0);
}
)";

const char* const SceneVertex = R"(
// Corners by vertex: 0 at (x, y), 1 at (z, y), 2 at (x, w), 3 at (z, w). (-1, -1, 3, 3) makes
// one triangle over the screen of the first three; a rectangle is a strip of all four.
uniform vec4 uRect;
out vec2 vUv;
void main() {
  vec2 corner = vec2((gl_VertexID & 1) != 0 ? uRect.z : uRect.x, (gl_VertexID & 2) != 0 ? uRect.w : uRect.y);
  vUv = corner * 0.5 + 0.5;
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

const char* const SceneFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uScene;
// The screen's veils folded into the stretch (VeilFold): rgb added, a the scale.
uniform vec4 uVeil;
void main() {
  vec4 texel = texture(uScene, vUv);
  fragColor = vec4(texel.rgb * uVeil.a + uVeil.rgb, texel.a);
}
)";

const char* const UiVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aOutline;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out float vOutline;
void main() {
  vUv = aUv;
  vColor = aColor;
  vOutline = aOutline;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const UiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vOutline;
out vec4 fragColor;
uniform sampler2D uMainTex;
// A veil folded over a picture: added after its texture (the vertex colour took the rest).
uniform vec3 uAdded;
void main() {
  // A program for each kind of batch (PLAIN, PICTURE or FIELD): a software rasteriser runs
  // both sides of a branch, and has fast paths for a colour or a texel times a colour, so a
  // picture with a veil over it has a program of its own (ADDED).
#if defined(PLAIN)
  fragColor = vColor;
#elif defined(PICTURE)
  fragColor = texture(uMainTex, vUv) * vColor;
#ifdef ADDED
  fragColor.rgb += uAdded;
#endif
#else
  float field = texture(uMainTex, vUv).a;
  float w = max(fwidth(field), 0.0001) * 0.7;
  // An outline is the field's contour further out, so a letter's outline costs one quad.
  float edge = 0.5 - vOutline;
  fragColor = vec4(vColor.rgb, vColor.a * smoothstep(edge - w, edge + w, field));
#endif
}
)";

#undef SKERROW_FRAME_UNIFORMS

}  // namespace Engine::ShaderSources
