#pragma once
// The "+{0}" floating over an upgrade button after a purchase (TemplateFactory.FXUIUpgrade):
// a large green number in a canvas group that fades it in and out.
#include "engine/core/scene_object.h"

namespace Content {

class UpgradeEffectTemplate {
 public:
  static constexpr const char* Name = "FXUIUpgrade";
  static constexpr float FontSize = 64.0f;

  static Engine::SceneObject* Build();
};

}  // namespace Content
