#include "content/hud/pop_mark.h"

#include "engine/core/scene_object.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace Content {

void PopMark::OnEnable() {
  Engine::Node& node = GetNode();
  const Engine::Vector3 rest = node.LocalPosition();
  node.SetLocalScale(Engine::Vector3(0.4f));
  _sequence.Kill();
  _sequence = Engine::Sequence::Create();
  _sequence.Append(Engine::NodeTweens::Scale(node, 1.0f, 0.25f).SetEase(Engine::Ease::OutBack))
      .Insert(0.35f, Engine::NodeTweens::MoveLocal(node, rest + Engine::Vector3(0.0f, 90.0f, 0.0f), 0.6f)
                         .SetEase(Engine::Ease::InSine));
  if (auto* group = GetComponent<Engine::CanvasGroup>())
    _sequence.Insert(Duration - 0.25f, Engine::UiTweens::Fade(group, 0.0f, 0.25f).SetEase(Engine::Ease::Linear));
  _sequence.SetUpdate(true).SetTarget(&node);
}

void PopMark::OnDestroy() { _sequence.Kill(); }

}  // namespace Content
