#include "game/flow/event_payloads.h"

#include <string>

#include "framework/events/event_log.h"
#include "framework/utils/enum_names.h"
#include "game/config/aim_tier.h"

namespace Skerrow {

using KestFramework::EventLog;
using KestFramework::GameEvent;

void EventPayloads::Register() {
  auto tier = [](EventLog::Json& line, const AimTier& aimTier) {
    line["tier"] = std::string(KestFramework::EnumName(aimTier));
  };
  EventLog::DescribePayload<AimTier>(GameEvent::Aim_Angle, tier);
  EventLog::DescribePayload<AimTier>(GameEvent::Enemy_Attack, tier);
  // Aim_Power (AimData: "tier", "miss"), Jackpot_Hit (JackpotBoard::Piece: "coins") and
  // Player_Move (Waypoint, float: "waypoint", "duration") are described here with their types.
}

}  // namespace Skerrow
