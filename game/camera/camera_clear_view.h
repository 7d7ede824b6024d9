#pragma once
// Keeps the line from the camera to its subject clear during the win shot: scenery that stands
// in it (a palm's crown, a rock, a piece of the tower) stops being drawn for the rest of the
// scene. Only what is drawn changes; nothing moves or loses its collider, so play is untouched.
#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "framework/core/cached_behaviour.h"

namespace Engine {
class MeshRenderer;
}

namespace Skerrow {

class CameraClearView : public KestFramework::CachedBehaviour {
 public:
  /// From now on, hides whatever is drawn between this camera and a point `lookHeight` above
  /// `subject` (the subject's own hierarchy excepted).
  void Watch(Engine::Node& subject, float lookHeight);
  /// Renderers it has hidden so far.
  int Hidden() const { return _hidden; }

  void LateUpdate() override;

 private:
  struct Candidate {
    Engine::Ref<Engine::MeshRenderer> renderer;
    Engine::Vector3 min, max;  // world-space box, a little inside the mesh's
  };

  std::vector<Candidate> _candidates;
  Engine::Ref<Engine::Node> _subject;
  float _lookHeight = 1.0f;
  int _hidden = 0;
};

}  // namespace Skerrow
