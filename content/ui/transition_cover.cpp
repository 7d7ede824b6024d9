#include "content/ui/transition_cover.h"

#include <memory>

#include "content/ui/ui_builder.h"
#include "engine/anim/animation_player.h"
#include "engine/ui/canvas_group.h"
#include "framework/transitions/scene_transition_manager.h"

namespace Content {

namespace {
Engine::AnimationClipPtr Fade(const std::string& name, float from, float to) {
  auto clip = std::make_shared<Engine::AnimationClip>(name, TransitionCover::ClipLength);
  clip->SetCurve("", Engine::AnimatedProperty::GroupAlpha,
                 Engine::AnimationCurve({{0.0f, from}, {TransitionCover::ClipLength, to}}));
  return clip;
}

Engine::SceneObject* BuildCover() {
  Engine::Canvas* canvas = UiBuilder::ScreenCanvas(TransitionCover::Name, TransitionCover::SortOrder);
  Engine::SceneObject& root = canvas->GetSceneObject();
  root.AddComponent<Engine::CanvasGroup>()->SetAlpha(0.0f);

  // The sea, a lighter band of surf across the middle, and the game's name.
  Engine::Node* node = &root.GetNode();
  UiBuilder::AddImage(*UiBuilder::Filling("Cover", node), UiColors::Sea);
  Engine::RectTransform* surf = UiBuilder::Filling("Surf", node);
  surf->SetAnchors(Engine::Vector2(0.0f, 0.46f), Engine::Vector2(1.0f, 0.54f));
  UiBuilder::AddImage(*surf, UiColors::SeaLight);
  UiBuilder::AddText(&surf->GetNode(), "Title", "SKERROW", 120.0f, Engine::Color::White());

  auto* player = root.AddComponent<Engine::AnimationPlayer>();
  // Real time: slow motion must not hold the cover.
  player->SetUpdateMode(Engine::AnimationUpdateMode::UnscaledTime);
  player->AddClip(Fade(KestFramework::SceneTransitionManager::StrFadeIn, 0.0f, 1.0f));
  player->AddClip(Fade(KestFramework::SceneTransitionManager::StrFadeOut, 1.0f, 0.0f));
  root.AddComponent<KestFramework::SceneTransitionManager>();
  return &root;
}
}  // namespace

void TransitionCover::Register() { Engine::Registry::RegisterTemplate(Name, BuildCover); }

}  // namespace Content
