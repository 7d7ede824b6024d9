#pragma once
// A decoration template and how many copies of it go into one deal of the decoration dealer.
#include "engine/core/runtime.h"
#include "framework/core/asset_reader.h"

namespace Skerrow {

class CustomDecorData {
 public:
  CustomDecorData(Engine::Template data, int count) : _data(std::move(data)), _count(count) {}

  const Engine::Template& Data() const { return _data; }
  int Count() const { return _count; }

  /// The record as the asset holds it: {"_data": template name, "_count": copies}.
  static CustomDecorData FromAsset(const KestFramework::AssetReader& reader);

 private:
  Engine::Template _data;
  int _count = 0;
};

}  // namespace Skerrow
