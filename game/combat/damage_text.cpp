#include "game/combat/damage_text.h"

#include <string>

#include "engine/ui/text.h"

namespace Skerrow {

void DamageText::SetTxtDamage(Engine::Text* text) { _txtDamage = text; }

void DamageText::Construct(int damage, AimTier aimTier) {
  if (!_txtDamage) return;
  _txtDamage->SetText(aimTier == AimTier::Miss ? std::string() : "-" + std::to_string(damage));
}

}  // namespace Skerrow
