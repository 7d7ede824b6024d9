#include "game/motion/move_handler.h"

#include "engine/tween/node_tweens.h"

namespace Skerrow {

using Engine::NodeTweens;

float MoveHandler::DurationAt(float distance, float speed) {
  return speed > 0.0f && distance > 0.0f ? distance / speed : 0.0f;
}

Engine::Tween MoveHandler::Move(const Engine::Vector3& destination, float duration) {
  _tween.Kill();
  _tween = NodeTweens::Move(CacheNode(), destination, duration);
  return _tween;
}

Engine::Tween MoveHandler::MoveWithSpeed(const Engine::Vector3& destination, float speed) {
  return Move(destination, DurationAt(Engine::Distance(CacheNode().Position(), destination), speed));
}

Engine::Tween MoveHandler::MoveLocal(const Engine::Vector3& destination, float speed) {
  _tween.Kill();
  const float duration = DurationAt(Engine::Distance(CacheNode().LocalPosition(), destination), speed);
  _tween = NodeTweens::MoveLocal(CacheNode(), destination, duration);
  return _tween;
}

Engine::Tween MoveHandler::Jump(const Engine::Vector3& destination, float jumpPower, int numJump, float jumpSpeed) {
  _tween.Kill();
  const float duration = DurationAt(Engine::Distance(CacheNode().Position(), destination), jumpSpeed);
  _tween = NodeTweens::Jump(CacheNode(), destination, jumpPower, numJump, duration);
  return _tween;
}

Engine::Tween MoveHandler::Shake(float duration) {
  _tween.Kill();
  return NodeTweens::ShakePosition(CacheNode(), duration, 1.0f, 10, 90.0f, true);
}

}  // namespace Skerrow
