#pragma once
// A duel character of the demo: a capsule body (the tinted body renderer), a sphere head
// with two eyes, stubby arms, the throwing hand as a node, and a soft shadow.
#include "engine/core/scene_object.h"
#include "engine/math/color.h"

namespace Content {

class DemoIdleMotion;

struct DemoCharacterParts {
  Engine::SceneObject* root = nullptr;
  Engine::Node* hand = nullptr;
  DemoIdleMotion* motion = nullptr;
};

class DemoCharacter {
 public:
  /// Builds a character standing at `position`, looking at `lookAt`.
  static DemoCharacterParts Build(const char* name, const Engine::Color& bodyColor, const Engine::Vector3& position,
                                  const Engine::Vector3& lookAt, float phase);
};

}  // namespace Content
