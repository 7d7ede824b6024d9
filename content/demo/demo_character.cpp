/*
 * Assembles a duel character as a tree of nodes: the root carries the shadow and the body, the
 * body carries the torso, and the torso carries head and arms. The body and shoulder nodes are
 * bare pivots, handed to the idle motion to move. The caller gets pointers to the root, the
 * throwing hand and the motion; the last two are what the bomb lobber takes.
 */
#include "content/demo/demo_character.h"

#include "content/demo/demo_art.h"
#include "content/demo/demo_idle_motion.h"
#include "engine/render/mesh_factory.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace Content {

using namespace Engine;

namespace {

Color Lighter(const Color& color, float amount) { return LerpColor(color, Color::White(), amount); }

// The shoulder is an empty node with the capsule hung 0.17 below it, so turning the shoulder
// swings the arm from near its top and not about its middle.
Node& AddArm(Node& body, const char* name, float side, const MaterialPtr& material) {
  SceneObject* shoulder = SceneObject::Create(name, &body);
  shoulder->GetNode().SetLocalPosition(Vector3(0.36f * side, 0.18f, 0.0f));
  DemoArt::AddPart(&shoulder->GetNode(), "Arm", MeshFactory::Capsule(0.12f, 0.5f, 8, 4), material, Vector3(0.0f, -0.17f, 0.0f));
  return shoulder->GetNode();
}

}  // namespace

DemoCharacterParts DemoCharacter::Build(const char* name, const Color& bodyColor, const Vector3& position,
                                        const Vector3& lookAt, float phase) {
  DemoCharacterParts parts;
  parts.root = SceneObject::Create(name);
  Node& root = parts.root->GetNode();
  root.SetPosition(position);
  // Takes its own height for the aim point, so the character turns but never tilts. `lookAt` has
  // to differ from `position` in x or z to give a direction.
  root.LookAt(Vector3(lookAt.x, position.y, lookAt.z));

  // Hangs from the root, not the body, so breathing does not squash it; the 0.03 keeps it clear of
  // the ground.
  DemoArt::AddPart(&root, "Shadow", MeshFactory::Disc(0.75f, 20), DemoArt::BlobShadow(), Vector3(0.0f, 0.03f, 0.0f));

  // The body pivots at the feet, so breathing squashes it onto the ground.
  SceneObject* body = SceneObject::Create("Body", &root);
  SceneObject* torso = SceneObject::Create("Torso", &body->GetNode());
  // About half the capsule's 1.15, which puts its lower end at the feet, where the body node
  // pivots.
  torso->GetNode().SetLocalPosition(Vector3(0.0f, 0.58f, 0.0f));
  auto* skin = torso->AddComponent<SkinnedMeshRenderer>();
  skin->SetMesh(MeshFactory::Capsule(0.4f, 1.15f, 14, 8, Shading::Smooth));
  skin->SetSharedMaterial(DemoArt::Lit(bodyColor));

  // A material of its own, so a tint on the torso's material leaves the head as it is.
  MaterialPtr headMaterial = DemoArt::Lit(Lighter(bodyColor, 0.12f));
  SceneObject* head = DemoArt::AddPart(&torso->GetNode(), "Head", MeshFactory::Sphere(0.36f, 14, 10, Shading::Smooth),
                                       headMaterial, Vector3(0.0f, 0.62f, 0.0f));
  MaterialPtr white = DemoArt::Lit(Color(0.97f, 0.97f, 0.97f));
  MaterialPtr pupil = DemoArt::Lit(Color(0.1f, 0.1f, 0.14f));
  for (float side : {-1.0f, 1.0f}) {
    SceneObject* eye = DemoArt::AddPart(&head->GetNode(), "Eye", MeshFactory::Sphere(0.095f, 10, 8, Shading::Smooth),
                                        white, Vector3(0.13f * side, 0.06f, 0.28f));
    // The pupil reaches 0.065 + 0.055 = 0.12 from the eye's centre, past the eye's radius of
    // 0.095, so its front shows.
    DemoArt::AddPart(&eye->GetNode(), "Pupil", MeshFactory::Sphere(0.055f, 8, 6, Shading::Smooth), pupil,
                     Vector3(0.0f, 0.0f, 0.065f));
  }

  MaterialPtr armMaterial = DemoArt::Lit(LerpColor(bodyColor, Color::Black(), 0.12f));
  Node& leftArm = AddArm(torso->GetNode(), "ShoulderLeft", -1.0f, armMaterial);
  Node& rightArm = AddArm(torso->GetNode(), "ShoulderRight", 1.0f, armMaterial);
  // A child of the right shoulder, so it follows the swing and gives the bomb its starting point.
  // The offset is the arm's lower end: 0.17 + 0.25 = 0.42.
  SceneObject* hand = SceneObject::Create("Hand", &rightArm);
  hand->GetNode().SetLocalPosition(Vector3(0.0f, -0.42f, 0.0f));
  parts.hand = &hand->GetNode();

  parts.motion = parts.root->AddComponent<DemoIdleMotion>();
  // Comes last because it needs the body and both shoulders to exist.
  parts.motion->Construct(&body->GetNode(), &leftArm, &rightArm, phase);
  return parts;
}

}  // namespace Content
