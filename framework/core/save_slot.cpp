/*
 * Clears a slot's load and failure state, and turns a write exception into the stored reason.
 */
#include "framework/core/save_slot.h"

#include "engine/core/files.h"

namespace KestFramework {

void SaveSlot::Reset() {
  _keepFile = false;
  _failure.clear();
}

void SaveSlot::Failed(const std::exception& error) {
  const auto* fileError = dynamic_cast<const Engine::FileError*>(&error);
  // Taken before _failure is assigned, since afterwards even a first failure would look like a
  // repeat.
  const bool firstOfARun = _failure.empty();
  _failure = fileError ? fileError->Reason() : error.what();
  if (firstOfARun)
    DataHelper::Report("cannot save " + DataHelper::FullPath(_fileName).string() + " (" + _failure +
                       "); the game plays on and tries again at the next save point");
}

}  // namespace KestFramework
