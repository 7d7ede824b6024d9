#include "content/flow/flow_content.h"

#include "content/flow/flow_templates.h"
#include "content/hud/hud_templates.h"

namespace Content {

void RegisterFlow() { FlowTemplates::Register(); }

void RegisterHud() { HudTemplates::Register(); }

}  // namespace Content
