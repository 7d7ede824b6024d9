#pragma once
// Reading one field of a saved record: a field the file lacks keeps the record's default, so an
// older file still loads; a field of the wrong type throws, and the file counts as damaged.
#include <nlohmann/json.hpp>

namespace Skerrow {

template <class T>
void ReadSavedField(const nlohmann::json& json, const char* name, T& field) {
  auto it = json.find(name);
  if (it != json.end() && !it->is_null()) it->get_to(field);
}

}  // namespace Skerrow
