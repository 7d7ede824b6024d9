#pragma once
// What the coins bring to the game's "editor": the coin bar, the two upgrade buttons, the
// "+{0}" effect and the coin piece as templates, and the calls that place them in a scene.
//
//   Content::RegisterCoins();                                    // with the other templates
//   Content::AddLevelCoins(*frame.canvas, player);               // in the level's builder
//   Content::AddUpgradeButtons(*look.body);                      // in the start popup's builder
#include "content/coins/upgrade_button_template.h"

namespace Engine {
class Canvas;
class SceneObject;
}  // namespace Engine

namespace Skerrow {
class CoinBar;
class CoinSpawner;
class JokeComponent;
}  // namespace Skerrow

namespace Content {

struct LevelCoinsParts {
  Skerrow::CoinBar* coinBar = nullptr;
  Skerrow::CoinSpawner* coinSpawner = nullptr;
  Skerrow::JokeComponent* joke = nullptr;  // none without a joker
};

/// Registers the coin templates. Call it once per runtime, before the first scene is built.
void RegisterCoins();

/// Places the coins in a level scene: the coin bar at the top right of `hud`, a coin spawner
/// ready for any payout at a world point, and a JokeComponent on `joker` (a character with an
/// animator among its children, given the game's joke unless it has a "Joke" of its own), so
/// that it jokes while the start popup is open.
LevelCoinsParts AddLevelCoins(Engine::Canvas& hud, Engine::SceneObject* joker);

}  // namespace Content
