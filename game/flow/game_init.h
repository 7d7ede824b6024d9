#pragma once
// The start-up scene's one job: once started, set the frame rate and load the first real
// scene. Its object then stays for the whole run.
#include "framework/core/cached_behaviour.h"

namespace Skerrow {

class GameInit : public KestFramework::CachedBehaviour {
 public:
  static constexpr int TargetFrameRate = 60;

  void Start() override;
  bool WantsUpdate() const override { return false; }
};

}  // namespace Skerrow
