#include "game/ui/button_toggle_music.h"

#include "game/save/data_manager.h"

namespace Skerrow {

KestFramework::KestData<bool>& ButtonToggleMusic::_setting() { return DataManager::GameSettings().MusicEnabled(); }

}  // namespace Skerrow
