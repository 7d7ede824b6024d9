#pragma once
// The level camera's manager, on the camera's object: other components find the camera through
// it, and a won level makes the camera orbit to the front of its target.
#include "framework/core/singleton.h"
#include "framework/events/bus_subscription.h"

namespace Skerrow {

class CameraManager : public KestFramework::Singleton<CameraManager> {
 public:
  static constexpr const char* TypeName = "Skerrow.CameraManager";

  void Start() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  void GameEvent_OnGameEnd(bool isWin);
  KestFramework::BusSubscription _bus;
};

}  // namespace Skerrow
