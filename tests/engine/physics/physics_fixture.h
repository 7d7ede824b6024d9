#pragma once
// A fresh runtime per test, stepped one fixed step (0.02 s) per frame unless a test says
// otherwise, with builders for the usual floor and ball.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace PhysicsTesting {

using namespace Engine;

inline constexpr float Step = 0.02f;

/// Keeps every collision its object is told about.
class ContactLog : public Component {
 public:
  void OnCollisionEnter(const Collision& collision) override { collisions.push_back(collision); }
  std::vector<Collision> collisions;
};

class PhysicsFixture : public ::testing::Test {
 protected:
  /// A dynamic ball at `position`.
  static Rigidbody* Ball(const Vector3& position, float radius = 0.5f, Node* parent = nullptr) {
    SceneObject* object = SceneObject::Create("Ball", parent);
    object->GetNode().SetPosition(position);
    object->AddComponent<SphereCollider>()->SetRadius(radius);
    return object->AddComponent<Rigidbody>();
  }
  /// A static floor, 40 by 40, whose top is y = 0.
  static BoxCollider* Floor() {
    SceneObject* object = SceneObject::Create("Floor");
    object->GetNode().SetPosition({0.0f, -0.5f, 0.0f});
    auto* box = object->AddComponent<BoxCollider>();
    box->SetSize({40.0f, 1.0f, 40.0f});
    return box;
  }
  void Frames(int count) { runtime.RunFrames(count, Step); }
  PhysicsWorld& World() { return runtime.GetSystem<PhysicsWorld>(); }

  Runtime runtime;
};

}  // namespace PhysicsTesting
