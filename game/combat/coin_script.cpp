#include "game/combat/coin_script.h"

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "game/motion/rotate_handler.h"

namespace Skerrow {

void CoinScript::Awake() {
  RotateHandler* spin = GetComponentInChildren<RotateHandler>(true);
  if (!spin) return;
  spin->Rotate(Engine::Vector3(0.0f, 360.0f, 0.0f), LoopRotateDuration, Engine::RotateMode::FullAngle)
      .SetLoops(-1, Engine::LoopType::Restart)
      .SetEase(Engine::Ease::Linear)
      .Goto(Engine::Random::Range(0.0f, LoopRotateDuration), true);
}

void CoinScript::Collect() { Engine::Destroy(&GetSceneObject()); }

}  // namespace Skerrow
