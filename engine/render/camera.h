#pragma once
// A perspective (or orthographic) view of the scene from its node: forward is where it
// looks. It clears to a sky gradient or a colour, and fogs distant surfaces.
#include "engine/core/component.h"
#include "engine/math/color.h"

namespace Engine {

enum class CameraClear { Sky, SolidColor, DepthOnly };

struct Ray {
  Vector3 origin{0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  /// Vertical field of view in degrees.
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  float NearClipPlane() const { return _nearClipPlane; }
  void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
  float FarClipPlane() const { return _farClipPlane; }
  void SetFarClipPlane(float distance) { _farClipPlane = distance; }
  bool Orthographic() const { return _orthographic; }
  void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
  /// Half the view's height in world units, for an orthographic camera.
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }

  CameraClear ClearMode() const { return _clearMode; }
  void SetClearMode(CameraClear mode) { _clearMode = mode; }
  const Color& BackgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
  const Color& SkyHorizonColor() const { return _skyHorizonColor; }
  const Color& SkyTopColor() const { return _skyTopColor; }
  /// The sky gradient: `horizon` at eye level to `top` higher up.
  void SetSkyColors(const Color& horizon, const Color& top);

  bool FogEnabled() const { return _fogEnabled; }
  const Color& FogColor() const { return _fogColor; }
  float FogStart() const { return _fogStart; }
  float FogEnd() const { return _fogEnd; }
  /// Linear fog toward `color` from `start` to `end` units from the camera.
  void SetFog(bool enabled, const Color& color, float start, float end);

  /// Cameras draw in ascending depth; later ones draw over earlier ones.
  float Depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  /// Bit i set: objects on layer i are seen.
  int CullingMask() const { return _cullingMask; }
  void SetCullingMask(int mask) { _cullingMask = mask; }

  /// World to view space in GL's frame (looking down -z).
  Matrix4 ViewMatrix() const;
  /// View to clip space for a target of `aspect` = width / height.
  Matrix4 ProjectionMatrix(float aspect) const;
  /// Screen pixels (origin bottom left, Screen's size) and, in z, the distance in front.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  /// The ray from the camera through a point of the screen in pixels (origin bottom left).
  Ray ScreenPointToRay(const Vector2& screen) const;

  /// The camera drawn first: the lowest depth among active cameras, or nullptr.
  static Camera* Main();

  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  float _fieldOfView = 60.0f;
  float _nearClipPlane = 0.3f;
  float _farClipPlane = 1000.0f;
  bool _orthographic = false;
  float _orthographicSize = 5.0f;
  CameraClear _clearMode = CameraClear::Sky;
  Color _backgroundColor = Color::FromHex(0x3DB5E6);
  Color _skyHorizonColor = Color::FromHex(0xD8F6FA);
  Color _skyTopColor = Color::FromHex(0x6EC3F0);
  bool _fogEnabled = false;
  Color _fogColor = Color::FromHex(0xD8F6FA);
  float _fogStart = 20.0f;
  float _fogEnd = 80.0f;
  float _depth = 0.0f;
  int _cullingMask = ~0;
};

}  // namespace Engine
