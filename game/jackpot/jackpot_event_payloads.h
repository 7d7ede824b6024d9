#pragma once
// How the jackpot's own payload appears in the event log: Jackpot_Hit as {"coins": 25}, or
// {"miss": true} for a bomb that touched no piece.
namespace Skerrow {

class JackpotEventPayloads {
 public:
  /// Describes it to KestFramework::EventLog. Idempotent.
  static void Register();
};

}  // namespace Skerrow
