#include "game/combat/emoji_component.h"

#include "engine/core/node.h"
#include "engine/core/scene_object.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/image.h"
#include "framework/utils/array_extensions.h"
#include "framework/utils/node_extensions.h"

namespace Skerrow {

void EmojiComponent::SetImgMain(Engine::Image* image) { _imgMain = image; }

void EmojiComponent::SetSprites(std::vector<Engine::SpriteSource> perfects, std::vector<Engine::SpriteSource> greats,
                                std::vector<Engine::SpriteSource> oks, std::vector<Engine::SpriteSource> misses) {
  _sprPerfects = std::move(perfects);
  _sprGreats = std::move(greats);
  _sprOKs = std::move(oks);
  _sprMisses = std::move(misses);
}

void EmojiComponent::SetTiming(float showY, float showDuration, float holdDuration, float outDuration) {
  _showY = showY;
  _showDuration = showDuration;
  _holdDuration = holdDuration;
  _outDuration = outDuration;
}

void EmojiComponent::OnDestroy() { _sequence.Kill(); }

void EmojiComponent::SetEmoji(AimTier aimTier) {
  switch (aimTier) {
    case AimTier::Miss:
      _imgMain->SetSprite(KestFramework::ArrayExtensions::GetRandom(_sprMisses)());
      break;
    case AimTier::OK:
      _imgMain->SetSprite(KestFramework::ArrayExtensions::GetRandom(_sprOKs)());
      break;
    case AimTier::Great:
      _imgMain->SetSprite(KestFramework::ArrayExtensions::GetRandom(_sprGreats)());
      break;
    case AimTier::Perfect:
      _imgMain->SetSprite(KestFramework::ArrayExtensions::GetRandom(_sprPerfects)());
      break;
    default:
      _imgMain->SetSprite(nullptr);
      break;
  }
}

void EmojiComponent::ShowEmoji(AimTier aimTier) {
  SetEmoji(aimTier);
  _sequence.Kill();
  _sequence = Engine::Sequence::Create();

  Engine::Image* image = _imgMain.Get();
  Engine::Node* node = &image->GetNode();
  image->SetAlpha(0.0f);
  KestFramework::NodeExtensions::SetLocalY(*node, 0.0f);

  auto color = [image] { return image->GetColor(); };
  auto setColor = [image](const Engine::Color& c) { image->SetColor(c); };
  Engine::Ref<Engine::Image> target(image);
  _sequence.Append(Engine::NodeTweens::MoveLocalY(*node, _showY, _showDuration).SetEase(Engine::Ease::OutBack))
      .Join(Engine::Tween::ToAlpha(color, setColor, 1.0f, _showDuration).SetTarget(target))
      .AppendInterval(_holdDuration)
      .Append(Engine::Tween::ToAlpha(color, setColor, 0.0f, _outDuration).SetTarget(target));
}

}  // namespace Skerrow
