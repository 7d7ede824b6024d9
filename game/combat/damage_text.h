#pragma once
// The number that pops over a target when a bomb explodes. Its rise, fade and removal belong
// to the template it sits on; this only writes the number.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/config/aim_tier.h"

namespace Engine {
class Text;
}

namespace Skerrow {

class DamageText : public Engine::Component {
 public:
  /// "-{damage}" for a hit; nothing for a Miss.
  void Construct(int damage, AimTier aimTier);

  void SetTxtDamage(Engine::Text* text);
  Engine::Text* TxtDamage() const { return _txtDamage.Get(); }

  bool WantsUpdate() const override { return false; }

 private:
  Engine::Ref<Engine::Text> _txtDamage;
};

}  // namespace Skerrow
