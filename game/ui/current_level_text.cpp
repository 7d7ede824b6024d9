#include "game/ui/current_level_text.h"

#include <stdexcept>

#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "framework/utils/composite_format.h"
#include "framework/utils/saturating.h"
#include "game/save/data_manager.h"

namespace Skerrow {

void CurrentLevelText::Awake() {
  Engine::Text* text = GetComponent<Engine::Text>();
  if (!text) throw std::logic_error("CurrentLevelText on '" + GetSceneObject().Name() + "' has no text");
  const GameProgress& progress = DataManager::GameProgress();
  const int shown = KestFramework::SaturatingAdd(progress.LevelIndex(), 1);
  text->SetText(progress.JackpotLevel() ? LevelBonus : KestFramework::CompositeFormat::Format(LevelFormat, shown));
}

}  // namespace Skerrow
