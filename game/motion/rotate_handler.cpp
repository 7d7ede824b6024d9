#include "game/motion/rotate_handler.h"

#include "engine/tween/node_tweens.h"

namespace Skerrow {

Engine::Tween RotateHandler::GetNewTween() {
  _tween.Kill();
  return _tween;
}

Engine::Tween RotateHandler::Rotate(const Engine::Vector3& eulerAngle, float duration, Engine::RotateMode mode) {
  _tween.Kill();
  _tween = Engine::NodeTweens::Rotate(CacheNode(), eulerAngle, duration, mode);
  return _tween;
}

}  // namespace Skerrow
