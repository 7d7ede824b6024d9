#include "layers/include_floors.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace SkerrowTests {

namespace {

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Position of `name` in `list`, or -1.
int IndexOf(const std::vector<std::string>& list, const std::string& name) {
  auto it = std::find(list.begin(), list.end(), name);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::vector<std::string> Parts(const std::string& path) {
  std::vector<std::string> parts;
  for (const auto& part : std::filesystem::path(path)) parts.push_back(part.string());
  return parts;
}

}  // namespace

FloorMap ReadFloorMap(const std::filesystem::path& document) {
  FloorMap map;
  std::ifstream in(document);
  static const std::regex floorsLine(R"(^floors ([a-z_]+):(.*)$)");
  std::smatch match;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("layers:", 0) == 0)
      map.layers = Words(line.substr(7));
    else if (std::regex_match(line, match, floorsLine))
      map.floors[match[1]] = Words(match[2]);
  }
  return map;
}

std::vector<std::string> UpwardIncludes(const std::filesystem::path& root, const FloorMap& map) {
  static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<std::string> faults;
  for (int layer = 0; layer < static_cast<int>(map.layers.size()); ++layer) {
    const std::string& layerName = map.layers[layer];
    if (!std::filesystem::is_directory(root / layerName)) continue;
    auto floorsIt = map.floors.find(layerName);
    const std::vector<std::string>* floors = floorsIt == map.floors.end() ? nullptr : &floorsIt->second;

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / layerName)) {
      const auto extension = entry.path().extension();
      if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());

    for (const auto& file : files) {
      const std::string relative = std::filesystem::relative(file, root).generic_string();
      const std::vector<std::string> own = Parts(relative);
      int ownFloor = -1;
      if (floors) {
        ownFloor = own.size() > 2 ? IndexOf(*floors, own[1]) : -1;
        if (ownFloor < 0) {
          faults.push_back(relative + ":1: lies on no floor of " + layerName + "/ (see docs/architecture.md)");
          continue;
        }
      }
      std::ifstream in(file);
      int lineNumber = 0;
      std::smatch match;
      for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (!std::regex_search(line, match, include)) continue;
        const std::string target = match[1];
        const std::string where = relative + ":" + std::to_string(lineNumber) + ": includes \"" + target + "\"";
        if (target.find("..") != std::string::npos) {
          faults.push_back(where + ", a path that climbs out of its folder");
          continue;
        }
        const std::vector<std::string> parts = Parts(target);
        const int targetLayer = IndexOf(map.layers, parts.front());
        if (targetLayer < 0) continue;  // a file beside it, or a library's own header
        if (targetLayer > layer) {
          faults.push_back(where + ", up from layer " + layerName + " to layer " + parts.front());
          continue;
        }
        if (targetLayer < layer || !floors) continue;
        const int targetFloor = parts.size() > 2 ? IndexOf(*floors, parts[1]) : -1;
        if (targetFloor < 0)
          faults.push_back(where + ", which lies on no floor of " + layerName + "/");
        else if (targetFloor > ownFloor)
          faults.push_back(where + ", up from floor " + own[1] + " to floor " + parts[1]);
      }
    }
  }
  return faults;
}

}  // namespace SkerrowTests
