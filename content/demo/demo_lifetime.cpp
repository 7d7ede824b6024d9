#include "content/demo/demo_lifetime.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace Content {

void DemoLifetime::Update() {
  _age += Engine::Time::DeltaTime();
  if (_age >= _seconds) Engine::Destroy(&GetSceneObject());
}

}  // namespace Content
