#pragma once
// The GLSL 3.30 sources of the renderer's programs, without their #version line: Compose puts
// it first, then the variant's #defines (LIT, TEXTURED, UV).
#include <string>

namespace Engine::ShaderSources {

/// "#version 330 core", one #define per word of `defines`, then `body`.
std::string Compose(const std::string& defines, const char* body);

/// Meshes: light (LIT), fog and colour per vertex; uvs for a texture (TEXTURED) or the shader (UV).
extern const char* const SurfaceVertex;
/// The surface colour, times the texture with TEXTURED.
extern const char* const SurfaceFragment;
/// The water grid: waves, facet shade and glint per vertex; ripples from a texture (TEXTURED).
extern const char* const WaterVertex;
extern const char* const WaterFragment;
/// A round spot fading to the quad's rim (with UV): particles without a texture fetch.
extern const char* const ParticleFragment;
/// A flat sector cut from the ground square (with UV).
extern const char* const GroundConeFragment;
/// Signed-distance glyphs with an optional outline (with UV).
extern const char* const TextFragment;
/// A strip at the far plane from the horizon up, carrying the view ray.
extern const char* const SkyVertex;
extern const char* const SkyFragment;
/// Canvases: position, uv, colour, distance-field flag.
extern const char* const UiVertex;
extern const char* const UiFragment;

}  // namespace Engine::ShaderSources
