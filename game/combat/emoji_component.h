#pragma once
// The reaction over the player after each release: a picture for the tier rises, holds and
// fades. A new release restarts the show at once with the new picture. The pictures come as
// sources, so only those a grade picks are ever painted.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sprite_source.h"
#include "engine/tween/sequence.h"
#include "game/config/aim_tier.h"

namespace Engine {
class Image;
}

namespace Skerrow {

class EmojiComponent : public Engine::Component {
 public:
  /// Pops a random picture of `aimTier` over the character.
  void ShowEmoji(AimTier aimTier);

  /// Wiring (the template's builder sets these).
  void SetImgMain(Engine::Image* image);
  Engine::Image* ImgMain() const { return _imgMain.Get(); }
  void SetSprites(std::vector<Engine::SpriteSource> perfects, std::vector<Engine::SpriteSource> greats,
                  std::vector<Engine::SpriteSource> oks, std::vector<Engine::SpriteSource> misses);
  /// Local height the picture rises to, and the times of its rise (and fade-in), hold and fade-out.
  void SetTiming(float showY, float showDuration, float holdDuration, float outDuration);

  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  void SetEmoji(AimTier aimTier);

  Engine::Ref<Engine::Image> _imgMain;
  std::vector<Engine::SpriteSource> _sprPerfects;
  std::vector<Engine::SpriteSource> _sprGreats;
  std::vector<Engine::SpriteSource> _sprOKs;
  std::vector<Engine::SpriteSource> _sprMisses;
  float _showY = 0.6f;
  float _showDuration = 0.25f;
  float _holdDuration = 0.8f;
  float _outDuration = 0.3f;
  Engine::Sequence _sequence;
};

}  // namespace Skerrow
