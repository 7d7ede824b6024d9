#pragma once
// A character built the way content builds one: a root, its model (which carries the
// animation component and is the start of every curve's path), a body and an arm.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/core/runtime.h"

namespace AnimTest {

using namespace Engine;

class Character : public ::testing::Test {
 protected:
  Character() {
    root = SceneObject::Create("Character");
    model = SceneObject::Create("Model", &root->GetNode());
    body = SceneObject::Create("Body", &model->GetNode());
    arm = SceneObject::Create("ArmR", &body->GetNode());
    arm->GetNode().SetLocalPosition(Vector3(0.4f, 1.2f, 0.0f));
  }

  /// A clip that swings the arm about x from 0 to `peak` degrees and back over `length`.
  static AnimationClipPtr Swing(const std::string& name, float length, float peak, WrapMode wrap) {
    auto clip = std::make_shared<AnimationClip>(name, length, wrap);
    clip->SetCurve("Body/ArmR", AnimatedProperty::RotationX,
                   AnimationCurve({{0, 0}, {length / 2, peak}, {length, 0}}, CurveInterpolation::Linear));
    return clip;
  }
  /// The arm's turn about its x axis in (-180, 180], read from where it points (Euler angles
  /// read back are ambiguous past 90 degrees).
  float ArmAngle() const {
    Vector3 forward = arm->GetNode().LocalRotation() * Vec3::Forward;
    return std::atan2(-forward.y, forward.z) * Rad2Deg;
  }
  void Frames(int count) { runtime.RunFrames(count, 0.01f); }

  Runtime runtime;
  SceneObject* root = nullptr;
  SceneObject* model = nullptr;
  SceneObject* body = nullptr;
  SceneObject* arm = nullptr;
};

}  // namespace AnimTest
