#pragma once
// Composite formatting: "{0}" and "{1}" in the format stand for the arguments by index;
// "{{" and "}}" write a brace. A placeholder without an argument is written as it stands,
// so a wrong log line still shows what it meant to say.
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/math.h"
#include "framework/utils/enum_names.h"

namespace KestFramework {

class CompositeFormat {
 public:
  /// `format` with each placeholder replaced by the text of its argument.
  template <class... Args>
  static std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return Apply(format, {});
    } else {
      const std::string texts[] = {Text(args)...};
      return Apply(format, texts);
    }
  }

  /// The text of one argument: numbers as streams write them (0.3f reads 0.3), true/false,
  /// enumerators by name, vectors as "(x, y, z)".
  template <class T>
  static std::string Text(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "true" : "false";
    } else if constexpr (ScopedEnum<T>) {
      std::string_view name = EnumName(value);
      return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
      return value ? std::string(value) : std::string();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, Engine::Vector2> || std::is_same_v<T, Engine::Vector3> ||
                         std::is_same_v<T, Engine::Vector4>) {
      std::string text = "(";
      for (int i = 0; i < T::length(); ++i) text += (i ? ", " : "") + Text(value[i]);
      return text + ")";
    } else {
      std::ostringstream stream;
      stream << value;
      return stream.str();
    }
  }

 private:
  static std::string Apply(std::string_view format, std::span<const std::string> texts);
};

}  // namespace KestFramework
