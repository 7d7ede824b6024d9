#pragma once
// How the combat's own payloads appear in the event log: Aim_Power's tier and miss, and
// Player_Move's waypoint index and walk duration.
namespace Skerrow {

class CombatEventPayloads {
 public:
  /// Describes them to KestFramework::EventLog. Idempotent.
  static void Register();
};

}  // namespace Skerrow
