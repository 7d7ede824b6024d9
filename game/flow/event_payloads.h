#pragma once
// How the game's own payload types appear in the event log (--events-jsonl): each bus key
// that carries a game record gets its fields by name here, as the record comes into being.
namespace Skerrow {

class EventPayloads {
 public:
  /// Describes every game payload known so far to KestFramework::EventLog. Idempotent.
  static void Register();
};

}  // namespace Skerrow
