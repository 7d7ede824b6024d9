#include "game/camera/camera_clear_view.h"

#include <algorithm>
#include <limits>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace Skerrow {

namespace {

// A box is shrunk by this share of its size before the test: grazing the tip of a leaf is no
// reason to lose the whole palm.
constexpr float Shrink = 0.15f;

// Whether the segment from `a` to `b` passes through the box (the slab test).
bool SegmentHitsBox(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& min,
                    const Engine::Vector3& max) {
  const Engine::Vector3 d = b - a;
  float enter = 0.0f, leave = 1.0f;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(d[axis]) < 1e-6f) {
      if (a[axis] < min[axis] || a[axis] > max[axis]) return false;
      continue;
    }
    float t0 = (min[axis] - a[axis]) / d[axis], t1 = (max[axis] - a[axis]) / d[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

}  // namespace

void CameraClearView::Watch(Engine::Node& subject, float lookHeight) {
  _subject = &subject;
  _lookHeight = lookHeight;
  _candidates.clear();
  // The scenery stands still while the shot plays: its boxes are measured once.
  for (Engine::MeshRenderer* renderer : Engine::Runtime::Current().FindObjectsOfType<Engine::MeshRenderer>()) {
    Engine::Node& node = renderer->GetNode();
    if (&node == &subject || node.IsChildOf(&subject) || !renderer->GetMesh()) continue;
    const Engine::Bounds local = renderer->GetMesh()->ComputeBounds();
    const Engine::Vector3 margin = local.Size() * (Shrink * 0.5f);
    const Engine::Vector3 lo = local.min + margin, hi = local.max - margin;
    Candidate candidate{renderer, Engine::Vector3(std::numeric_limits<float>::max()),
                        Engine::Vector3(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
      const Engine::Vector3 point(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z);
      const Engine::Vector3 world = node.TransformPoint(point);
      candidate.min = glm::min(candidate.min, world);
      candidate.max = glm::max(candidate.max, world);
    }
    _candidates.push_back(candidate);
  }
}

void CameraClearView::LateUpdate() {
  Engine::Node* subject = _subject.Get();
  if (!subject) return;
  const Engine::Vector3 eye = CacheNode().Position();
  const Engine::Vector3 look = subject->Position() + Engine::Vector3(0.0f, _lookHeight, 0.0f);
  for (Candidate& candidate : _candidates) {
    Engine::MeshRenderer* renderer = candidate.renderer.Get();
    if (!renderer || !renderer->Enabled() || !SegmentHitsBox(eye, look, candidate.min, candidate.max)) continue;
    renderer->SetEnabled(false);
    ++_hidden;
  }
}

}  // namespace Skerrow
