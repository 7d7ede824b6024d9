#pragma once
// Textures by registered name, the way configuration assets name them ("WaterWaves"):
// content/ registers a builder per name, and the texture is made on first use and shared.
#include <functional>
#include <string>

#include "engine/core/texture.h"

namespace Engine {

class NamedTextures {
 public:
  using Builder = std::function<TexturePtr()>;

  /// Registers (or replaces) the builder of `name`; a texture already made under it is forgotten.
  static void Register(const std::string& name, Builder builder);
  static bool Has(const std::string& name);
  /// The texture of `name`, built on first use; nullptr for an empty name.
  /// Throws std::runtime_error naming it when nothing registered `name`.
  static TexturePtr Find(const std::string& name);
};

}  // namespace Engine
