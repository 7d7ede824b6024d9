#pragma once
// Lights the power bar's rim while a press that counts is held, so the finger gets an answer
// at once; the rim goes back to its own colour on the release.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/tween/tween.h"
#include "framework/events/bus_subscription.h"

namespace Engine {
class Image;
}

namespace Skerrow {

class PowerIndicator;

class PowerBarGlow : public Engine::Component {
 public:
  /// Wiring: the bar whose presses it shows and the rim it lights with `litColor`.
  void Construct(PowerIndicator* bar, Engine::Image* rim, const Engine::Color& litColor);

  void Start() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  void GameEvent_InputFireDown();
  void GameEvent_InputFireUp();
  void FadeTo(const Engine::Color& color);

  Engine::Ref<PowerIndicator> _bar;
  Engine::Ref<Engine::Image> _rim;
  Engine::Color _litColor;
  Engine::Color _restColor;
  Engine::Tween _tween;
  KestFramework::BusSubscription _bus;
};

}  // namespace Skerrow
