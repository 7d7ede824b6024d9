#include "engine/ui/graphic.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

Vector3 GraphicDrawContext::Map(float x, float y) const {
  Vector3 mapped(toOutput * Vector4(x, y, 0.0f, 1.0f));
  if (!worldSpace) mapped.z = 0.0f;  // screen canvases are flat
  return mapped;
}

float GraphicDrawContext::VerticalScale() const { return glm::length(Vector3(toOutput[1])); }

void Graphic::Awake() { RectTransform::Of(GetSceneObject())->_graphics.emplace_back(this); }

RectTransform& Graphic::GetRectTransform() const { return *RectTransform::Of(GetSceneObject()); }

void Graphic::MapRect(const GraphicDrawContext& context, float x0, float y0, float x1, float y1, Vector3 out[4]) {
  out[0] = context.Map(x0, y0);
  out[1] = context.Map(x0, y1);
  out[2] = context.Map(x1, y1);
  out[3] = context.Map(x1, y0);
}

}  // namespace Engine
