#include "framework/utils/color_extensions.h"

#include "engine/core/random.h"

namespace KestFramework {

void ColorExtensions::MakeRandomColor(Engine::Color& color, float minClamp, float alpha) {
  Engine::Vector3 point = Engine::Random::OnUnitSphere() * 3.0f;
  auto channel = [minClamp](float value) { return value < minClamp ? minClamp : value > 1.0f ? 1.0f : value; };
  color = Engine::Color(channel(point.x), channel(point.y), channel(point.z), alpha);
}

}  // namespace KestFramework
