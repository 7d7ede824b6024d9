#include "game/world/float_object.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace Skerrow {

void FloatObject::Construct() {
  Engine::Node& node = CacheNode();
  _initialPosition = node.Position();
  _offset = 1.0f - 2.0f * Engine::Random::Value();
  // Drawn one after the other: the tilt first, then the yaw.
  const float tilt = Engine::Random::Range(0.0f, 30.0f);
  const float yaw = Engine::Random::Range(0.0f, 180.0f);
  node.SetRotation(Engine::Euler(tilt, yaw, 0.0f));
  _constructed = true;
}

void FloatObject::Update() {
  if (!_constructed) return;
  const float wave = std::sin((Engine::Time::GameTime() + _offset) * _period) * _height;
  CacheNode().SetPosition(_initialPosition - Engine::Vec3::Up * wave);
}

}  // namespace Skerrow
