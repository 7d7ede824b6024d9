#pragma once
// The scene's one directional light: it shines along its node's forward axis, with an
// ambient that is cooler from the sky and darker from the ground.
#include "engine/core/component.h"
#include "engine/math/color.h"

namespace Engine {

class Light : public Component {
 public:
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  float Intensity() const { return _intensity; }
  void SetIntensity(float intensity) { _intensity = intensity; }
  /// Ambient light on surfaces facing up.
  const Color& AmbientSky() const { return _ambientSky; }
  /// Ambient light on surfaces facing down.
  const Color& AmbientGround() const { return _ambientGround; }
  void SetAmbient(const Color& sky, const Color& ground);

  /// The direction the light travels, in world space.
  Vector3 Direction() const;

  /// The scene's light: the first active one, or nullptr.
  static Light* Main();

  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  Color _color = Color::FromHex(0xFFF1D8);
  // Tuned so a surface facing the light shows about its own colour and one turned away about
  // three fifths of it, in a cool shade.
  float _intensity = 0.55f;
  Color _ambientSky = Color(0.56f, 0.61f, 0.7f);
  Color _ambientGround = Color(0.42f, 0.47f, 0.54f);
};

}  // namespace Engine
