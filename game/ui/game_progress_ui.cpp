#include "game/ui/game_progress_ui.h"

#include "engine/core/named_textures.h"
#include "engine/ui/image.h"
#include "game/config/game_config.h"
#include "game/save/data_manager.h"

namespace Skerrow {

void GameProgressUI::Awake() {
  const int level = DataManager::GameProgress().LevelIndex();
  const int dots = static_cast<int>(_levelNodes.size());
  if (dots > 0) {
    const int count = level % dots;
    for (int i = 0; i < dots; ++i) {
      Engine::Image* dot = _levelNodes[static_cast<size_t>(i)].Get();
      if (!dot) continue;
      dot->SetColor(i < count ? CompletedColor : i == count ? CurrentColor : Engine::Color::White());
    }
  }
  // Both ends show the world being played: the far icon does not look ahead.
  const std::string& icon = GameConfig::GetWorldConfig(GameProgress::GetDoubleWorldIndex(level)).Icon();
  Engine::SpritePtr sprite = icon.empty() ? nullptr : Engine::Sprite::FromTexture(Engine::NamedTextures::Find(icon));
  for (Engine::Image* image : {_currentWorldIcon.Get(), _nextWorldIcon.Get()})
    if (image) image->SetSprite(sprite);
}

}  // namespace Skerrow
