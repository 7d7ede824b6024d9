#include "content/settings/settings_content.h"

#include "content/settings/cheat_panel_template.h"

namespace Content {

void RegisterSettings() { CheatPanelTemplate::Register(); }

}  // namespace Content
