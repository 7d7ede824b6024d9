#pragma once
// The two upgrade buttons, for the start popup: a title, the stat the upgrades bought so far
// give (a heart for hit points, a bomb for damage) and the price of the next one on a light
// pill beside a coin, black while the player can pay and red while not. The face is green or
// grey to match. AddUpgradeButtons lays both side by side in a rectangle.
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Skerrow {
class UpgradeUIDamage;
class UpgradeUIHP;
}  // namespace Skerrow

namespace Content {

struct UpgradeButtons {
  Skerrow::UpgradeUIHP* hp = nullptr;
  Skerrow::UpgradeUIDamage* damage = nullptr;
};

class UpgradeButtonTemplate {
 public:
  static constexpr const char* HPName = "UpgradeUIHP";
  static constexpr const char* DamageName = "UpgradeUIDamage";
  /// The size each button is made at; AddUpgradeButtons stretches them to its rectangle.
  static constexpr float Width = 380.0f;
  static constexpr float Height = 340.0f;
  /// Space between the two buttons laid side by side.
  static constexpr float Gap = 28.0f;

  static Engine::SceneObject* BuildHP();
  static Engine::SceneObject* BuildDamage();
};

/// Fills `parentRect` with the two upgrade buttons side by side, hit points on the left and
/// damage on the right, and returns them. Made for the start popup's body (about 800 x 340
/// units reads best); call it while the popup is built.
UpgradeButtons AddUpgradeButtons(Engine::RectTransform& parentRect);

}  // namespace Content
