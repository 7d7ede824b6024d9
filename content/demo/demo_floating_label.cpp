#include "content/demo/demo_floating_label.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/world_text.h"

namespace Content {

using namespace Engine;

void DemoFloatingLabel::Start() { _origin = GetNode().Position(); }

void DemoFloatingLabel::Update() {
  _age += Time::DeltaTime();
  float t = Clamp01(_age / Duration);
  // A quick overshooting pop, then an easing rise.
  float pop = t < 0.15f ? t / 0.15f * 1.25f : 1.0f + 0.25f * std::max(0.0f, 1.0f - (t - 0.15f) / 0.15f);
  GetNode().SetLocalScale(Vector3(pop));
  GetNode().SetPosition(_origin + Vector3(0.0f, Rise * (1.0f - (1.0f - t) * (1.0f - t)), 0.0f));
  if (auto* text = GetComponent<WorldText>()) text->SetColor(text->GetColor().WithAlpha(Clamp01((1.0f - t) / 0.35f)));
  if (_age >= Duration) Destroy(&GetSceneObject());
}

}  // namespace Content
