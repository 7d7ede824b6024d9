#include "game/ui/button_toggle_sound.h"

#include "game/save/data_manager.h"

namespace Skerrow {

KestFramework::KestData<bool>& ButtonToggleSound::_setting() { return DataManager::GameSettings().SoundEnabled(); }

}  // namespace Skerrow
