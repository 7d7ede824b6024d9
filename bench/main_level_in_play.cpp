#include "main_level_in_play.h"

#include <unistd.h>

#include <string>

#include "content/scenes/game_content.h"
#include "engine/core/files.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "framework/events/messenger.h"
#include "framework/popups/popup_behaviour.h"
#include "game/combat/power_indicator.h"
#include "game/flow/start_game.h"
#include "game/save/data_manager.h"

namespace SkerrowBench {

namespace {

constexpr float Frame = 1.0f / 60.0f;

// Steps until `done` holds; false after `seconds` of simulated time.
template <class Done>
bool RunUntil(Engine::Runtime& runtime, Done done, double seconds) {
  const double end = runtime.GetClock().unscaledTime + seconds;
  while (!done()) {
    if (runtime.GetClock().unscaledTime > end) return false;
    runtime.Step(Frame);
  }
  return true;
}

}  // namespace

MainLevelInPlay::MainLevelInPlay()
    : _data(std::filesystem::temp_directory_path() / ("skerrow-bench-level-" + std::to_string(getpid()))) {
  // A save folder of the benchmark's own: the game writes its records there, not the user's.
  std::filesystem::remove_all(_data);
  Engine::Files::SetPersistentDataPath(_data);
  Skerrow::DataManager::Reset();
  // Both random sources seeded (the decorations are shuffled from the cryptographic one), so
  // every run draws the same level.
  Engine::Random::InitState(7);
  Engine::Random::SetCryptoSeed(7);
  _runtime = std::make_unique<Engine::Runtime>();
  Content::RegisterAll();
  _runtime->Boot(0);

  Engine::Runtime& runtime = *_runtime;
  _ready = RunUntil(
      runtime,
      [&] {
        auto* start = runtime.FindObjectOfType<Skerrow::StartGame>();
        auto* popup = start ? start->GetComponent<KestFramework::PopupBehaviour>() : nullptr;
        if (popup && popup->InputEnabled()) popup->ForceClose();
        // The bar shows itself at the player's turn; before its first start it has not hidden yet.
        auto* bar = runtime.FindObjectOfType<Skerrow::PowerIndicator>();
        return bar && bar->HasStarted();
      },
      30.0);
  if (!_ready) return;
  Engine::Input::QueuePointer({Engine::PointerPhase::Down, 0, Engine::Vector2(300.0f, 600.0f)});
  runtime.Step(Frame);
}

MainLevelInPlay::~MainLevelInPlay() {
  _runtime.reset();
  KestFramework::Messenger::ResetForTests();
  Skerrow::DataManager::Reset();
  Engine::Files::SetPersistentDataPath(std::nullopt);
  Engine::Random::SetCryptoSeed(std::nullopt);
  std::filesystem::remove_all(_data);
}

bool MainLevelInPlay::InTurn() { return _runtime->FindObjectOfType<Skerrow::PowerIndicator>() != nullptr; }

}  // namespace SkerrowBench
