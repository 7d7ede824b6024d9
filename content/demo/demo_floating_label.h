#pragma once
// A damage number's life: it pops up, rises, fades, and removes itself.
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace Content {

class DemoFloatingLabel : public Engine::Component {
 public:
  void Start() override;
  void Update() override;

  static constexpr float Duration = 1.1f;
  static constexpr float Rise = 1.3f;

 private:
  Engine::Vector3 _origin{0.0f};
  float _age = 0.0f;
};

}  // namespace Content
