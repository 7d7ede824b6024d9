#pragma once
// The runtime's register of what can be seen: cameras, lights and renderables that are
// active and enabled, kept in the order they appeared.
#include <vector>

#include "engine/core/runtime.h"

namespace Engine {

class Camera;
class Light;
class Renderable;

class RenderWorld : public System {
 public:
  /// The current runtime's render world, made on first use.
  static RenderWorld& Current();

  void Add(Renderable* renderable) { AddUnique(_renderables, renderable); }
  void Remove(Renderable* renderable) { RemoveOne(_renderables, renderable); }
  void Add(Camera* camera) { AddUnique(_cameras, camera); }
  void Remove(Camera* camera) { RemoveOne(_cameras, camera); }
  void Add(Light* light) { AddUnique(_lights, light); }
  void Remove(Light* light) { RemoveOne(_lights, light); }

  const std::vector<Renderable*>& Renderables() const { return _renderables; }
  /// Active cameras by depth, then by the order they were enabled.
  std::vector<Camera*> CamerasByDepth() const;
  /// The first of CamerasByDepth (lowest depth, earliest added), found without allocating; nullptr when none.
  Camera* FirstCameraByDepth() const;
  /// The light of the scene: the first active one, or nullptr.
  Light* MainLight() const { return _lights.empty() ? nullptr : _lights.front(); }

 private:
  template <class T>
  static void AddUnique(std::vector<T*>& list, T* item) {
    for (T* existing : list)
      if (existing == item) return;
    list.push_back(item);
  }
  template <class T>
  static void RemoveOne(std::vector<T*>& list, T* item) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] == item) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
  }

  std::vector<Renderable*> _renderables;
  std::vector<Camera*> _cameras;
  std::vector<Light*> _lights;
};

}  // namespace Engine
