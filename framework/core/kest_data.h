#pragma once
// An observable value: setting a different value stores it and tells every listener.
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/events/callback.h"

namespace KestFramework {

template <class T>
class KestData {
 public:
  explicit KestData(T defaultValue = T{}) : _data(std::move(defaultValue)) {}

  const T& Data() const { return _data; }
  /// Stores and announces `value`, unless it equals the current value.
  void SetData(const T& value) {
    if (value == _data) return;
    _data = value;
    OnDataChanged.Invoke(_data);
  }

  /// Called with the new value after each change; never saved.
  Callback<T> OnDataChanged;

 private:
  T _data;
};

// Only the value is part of the saved form.
template <class T>
void to_json(nlohmann::json& json, const KestData<T>& data) {
  json = nlohmann::json{{"_data", data.Data()}};
}
template <class T>
void from_json(const nlohmann::json& json, KestData<T>& data) {
  data = KestData<T>(json.at("_data").get<T>());
}

}  // namespace KestFramework
