#pragma once
// Bobs a decoration up and down on the water around where it was placed, each one out of step
// with the others, after tilting and turning it a little.
#include "engine/math/math.h"
#include "framework/core/cached_behaviour.h"

namespace Skerrow {

class FloatObject : public KestFramework::CachedBehaviour {
 public:
  /// Takes the current world position as the rest position, draws a time offset, and gives the
  /// object a random tilt (0 to 30 degrees) and yaw (0 to 180 degrees). Bobbing starts now.
  void Construct();

  /// Amplitude of the bobbing.
  float Height() const { return _height; }
  void SetHeight(float height) { _height = height; }
  /// Angular speed of the bobbing, radians per second.
  float Period() const { return _period; }
  void SetPeriod(float period) { _period = period; }
  const Engine::Vector3& InitialPosition() const { return _initialPosition; }
  float Offset() const { return _offset; }

  void Update() override;

 private:
  float _height = 0.1f;
  float _period = 1.0f;
  Engine::Vector3 _initialPosition{0.0f};
  float _offset = 0.0f;
  bool _constructed = false;  // no rest position to bob around before Construct
};

}  // namespace Skerrow
