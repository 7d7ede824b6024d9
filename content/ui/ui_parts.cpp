#include "content/ui/ui_parts.h"

#include "content/ui/ui_sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Content {

Engine::Image* UiParts::RoundedImage(Engine::SceneObject& object, const Engine::Color& color, float cornerScale) {
  Engine::Image* image = object.AddComponent<Engine::Image>();
  image->SetSprite(UiSprites::RoundedRect());
  image->SetType(Engine::ImageType::Sliced);
  image->SetPixelsPerUnitMultiplier(cornerScale);
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}

Engine::Image* UiParts::Stretched(const std::string& name, Engine::Node& parent, float outset,
                                  const Engine::Color& color, float cornerScale) {
  Engine::SceneObject* object = Engine::SceneObject::Create(name, &parent);
  Engine::RectTransform* rect = Engine::RectTransform::Of(*object);
  rect->Stretch();
  rect->SetOffsetMin(Engine::Vector2(-outset));
  rect->SetOffsetMax(Engine::Vector2(outset));
  return RoundedImage(*object, color, cornerScale);
}

}  // namespace Content
