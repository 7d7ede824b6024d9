#pragma once
// Reads the layers and floors from docs/architecture.md and every quoted #include of the
// layered source folders, and lists the includes that point up a layer or up a floor.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace SkerrowTests {

struct FloorMap {
  /// Top-level folders, bottom first.
  std::vector<std::string> layers;
  /// For the layers that have them: their folders, bottom first.
  std::map<std::string, std::vector<std::string>> floors;
};

/// The "layers:" and "floors <layer>:" lines of the document; empty when it has none.
FloorMap ReadFloorMap(const std::filesystem::path& document);

/// Every include under the layer folders of `root` that points up, or out of the map, as
/// "path:line: message" with the path relative to `root`.
std::vector<std::string> UpwardIncludes(const std::filesystem::path& root, const FloorMap& map);

}  // namespace SkerrowTests
