#include "framework/events/messenger.h"

#include <algorithm>
#include <string>

#include "engine/core/runtime.h"

namespace KestFramework {

std::array<Messenger::Slot, GameEventCount> Messenger::eventTable{};
std::vector<int32_t> Messenger::permanentMessages{};

const char* GameEventName(GameEvent gameEvent) {
  static const char* const names[GameEventCount] = {
      "Game_Start", "Game_End",    "Game_LastHit",      "Input_FireDown", "Input_FireUp", "Aim_Angle",
      "Aim_Power",  "Enemy_Dead",  "Enemy_Attack",      "Enemy_BombConsume", "Enemy_Turn", "Jackpot_Hit",
      "Jackpot_Turn", "Jackpot_Aim", "Player_Move",     "Player_Turn"};
  auto index = static_cast<int32_t>(gameEvent);
  return index >= 0 && index < GameEventCount ? names[index] : "?";
}

Messenger::Slot& Messenger::SlotOf(GameEvent gameEvent) {
  auto index = static_cast<int32_t>(gameEvent);
  if (index < 0 || index >= GameEventCount)
    throw std::out_of_range("GameEvent " + std::to_string(index) + " is not a key of the bus");
  return eventTable[static_cast<size_t>(index)];
}

void Messenger::ThrowMismatch(const char* operation, GameEvent gameEvent) {
  throw InvalidCastError(std::string("Messenger.") + operation + ": " + GameEventName(gameEvent) +
                         " holds listeners of another signature");
}

void Messenger::MarkAsPermanent(GameEvent gameEvent) { permanentMessages.push_back(static_cast<int32_t>(gameEvent)); }

void Messenger::Cleanup() {
  for (int32_t i = 0; i < GameEventCount; ++i) {
    if (std::find(permanentMessages.begin(), permanentMessages.end(), i) != permanentMessages.end()) continue;
    eventTable[static_cast<size_t>(i)] = Slot{};
  }
}

void Messenger::RuntimeInit(Engine::Runtime& runtime) {
  runtime.AddSceneLoadedListener([](int buildIndex) { SceneLoadedCallback(buildIndex, 0); });
}

void Messenger::SceneLoadedCallback(int, int) { Cleanup(); }

size_t Messenger::ListenerCount(GameEvent gameEvent) {
  return SlotOf(gameEvent).count;
}

}  // namespace KestFramework
