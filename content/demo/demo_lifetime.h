#pragma once
// Removes its object after a while: effects that are done.
#include "engine/core/component.h"

namespace Content {

class DemoLifetime : public Engine::Component {
 public:
  void SetSeconds(float seconds) { _seconds = seconds; }
  void Update() override;

 private:
  float _seconds = 1.0f;
  float _age = 0.0f;
};

}  // namespace Content
