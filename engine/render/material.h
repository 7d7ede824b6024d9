#pragma once
// How a surface is drawn: which shader, its main texture and colour, and named float and
// vector properties ("_Expand", "_WaveHeight"). Renderers share materials; an object that
// needs its own look takes a copy (MeshRenderer::GetMaterial).
#include <map>
#include <memory>
#include <string>

#include "engine/core/texture.h"

namespace Engine {

enum class ShaderKind {
  Lit,         // the directional light, ambient and fog: most of the world
  Unlit,       // texture x colour x vertex colour, fogged: sprites, glows
  Particle,    // unlit soft round spots drawn from the quad's uvs (a main texture replaces the spot)
  Water,       // waved in the vertex shader, faceted, crests lighter
  GroundCone,  // a flat sector on the ground whose share of a circle is "_Expand"
  Text,        // signed-distance glyphs from the font atlas
};

enum class BlendMode { Opaque, AlphaBlend, Additive };

class Material {
 public:
  explicit Material(ShaderKind shader = ShaderKind::Lit, std::string name = "Material");

  /// A copy with the same shader and properties, named "<name> (Instance)".
  std::shared_ptr<Material> Clone() const;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  ShaderKind Shader() const { return _shader; }
  void SetShader(ShaderKind shader) { _shader = shader; }

  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  /// The main texture; none draws as plain white.
  const TexturePtr& MainTexture() const { return _mainTexture; }
  void SetMainTexture(TexturePtr texture) { _mainTexture = std::move(texture); }
  /// Texture tiling (xy) and offset (zw) applied to the mesh's uvs.
  const Vector4& MainTextureScaleOffset() const { return _mainTextureScaleOffset; }
  void SetMainTextureScaleOffset(const Vector4& scaleOffset) { _mainTextureScaleOffset = scaleOffset; }

  /// A named float, or `fallback` when it was never set.
  float GetFloat(const std::string& name, float fallback = 0.0f) const;
  void SetFloat(const std::string& name, float value) { _floats[name] = value; }
  bool HasFloat(const std::string& name) const { return _floats.count(name) != 0; }
  /// A named vector (colours as r, g, b, a), or `fallback` when it was never set.
  Vector4 GetVector(const std::string& name, const Vector4& fallback = Vector4(0.0f)) const;
  void SetVector(const std::string& name, const Vector4& value) { _vectors[name] = value; }

  BlendMode Blend() const { return _blend; }
  void SetBlend(BlendMode blend) { _blend = blend; }
  /// Both faces drawn (leaves, sprites, text); otherwise back faces are culled.
  bool DoubleSided() const { return _doubleSided; }
  void SetDoubleSided(bool doubleSided) { _doubleSided = doubleSided; }
  /// Whether distance fog tints this surface.
  bool Fogged() const { return _fogged; }
  void SetFogged(bool fogged) { _fogged = fogged; }
  /// Transparent surfaces are drawn in ascending queue, then back to front.
  int RenderQueue() const { return _renderQueue; }
  void SetRenderQueue(int queue) { _renderQueue = queue; }

  bool IsTransparent() const { return _blend != BlendMode::Opaque; }

 private:
  std::string _name;
  ShaderKind _shader;
  Color _color = Color::White();
  TexturePtr _mainTexture;
  Vector4 _mainTextureScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
  std::map<std::string, float> _floats;
  std::map<std::string, Vector4> _vectors;
  BlendMode _blend = BlendMode::Opaque;
  bool _doubleSided = false;
  bool _fogged = true;
  int _renderQueue = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Engine
