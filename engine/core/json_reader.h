#pragma once
// JSON text and CBOR read into an nlohmann::json document without throwing: a failure comes
// back with the path of the value being read and where, so every caller can name the field.
// A depth limit stops hostile nesting before the decoder recurses into it.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

/// Why and where a read stopped.
struct JsonReadError {
  std::string what;   // "malformed JSON: ...", "number 1e309 is out of range", "nested deeper than 4"
  std::string field;  // path of the value being read ("_levelConfigs[2]._enemyLevels"); empty at the top
  size_t byte = 0;    // offset in the input where the decoder stopped (0 when a limit stopped it)
};

struct JsonReadLimits {
  /// Arrays and objects inside one another, the outermost counting 1.
  size_t maxDepth = std::numeric_limits<size_t>::max();
  /// An object holding one key twice fails instead of keeping the last value.
  bool rejectDuplicateKeys = false;
};

class JsonReader {
 public:
  /// The document in `text`, or nothing with `error` filled.
  static std::optional<nlohmann::json> ReadText(std::string_view text, JsonReadError& error,
                                                JsonReadLimits limits = {});
  /// The document in CBOR `bytes` (one item, nothing after it), or nothing with `error` filled.
  static std::optional<nlohmann::json> ReadCbor(std::span<const uint8_t> bytes, JsonReadError& error,
                                                JsonReadLimits limits = {});
};

}  // namespace Engine
