#pragma once
// One save file as the game uses it through a whole run: read once, then written at every
// save point. A file that exists but could not be read is the player's and is never written
// over; a failed write is said once, tried again at the next save point, and said again only
// after a write has gone through in between.
#include <memory>
#include <string>

#include "framework/core/data_helper.h"

namespace KestFramework {

class SaveSlot {
 public:
  explicit SaveSlot(std::string fileName) : _fileName(std::move(fileName)) {}

  /// `data` if already set; else the record in the file, or a fresh T with its defaults.
  template <class T>
  T& SafeLoad(std::unique_ptr<T>& data) {
    if (!data) {
      LoadState state = LoadState::Missing;
      data = DataHelper::Load<T>(_fileName, &state);
      _keepFile = state == LoadState::Kept;
    }
    if (!data) data = std::make_unique<T>();
    return *data;
  }

  /// Writes `data` unless the file is being left alone; false when the write failed.
  template <class T>
  bool Save(const T& data) {
    if (_keepFile) return true;
    try {
      DataHelper::Save(data, _fileName);
    } catch (const std::exception& error) {
      Failed(error);
      return false;
    }
    _failure.clear();
    return true;
  }

  /// True when the file could not be read at load and is left as it is.
  bool KeepsFile() const { return _keepFile; }
  /// The reason the last write failed ("Read-only file system"); empty after a good one.
  const std::string& Failure() const { return _failure; }
  const std::string& FileName() const { return _fileName; }
  /// Back to the state before any load (tests: as at the next launch).
  void Reset();

 private:
  void Failed(const std::exception& error);

  std::string _fileName;
  bool _keepFile = false;
  std::string _failure;
};

}  // namespace KestFramework
