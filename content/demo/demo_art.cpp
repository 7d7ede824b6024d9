/*
 * Makes the demo's materials and its two larger meshes, and hangs meshes in the scene as parts. A
 * mesh is baked from primitives into one builder: colour and transform are set first, and the next
 * append uses them. The random generators have fixed seeds, so the unevenness does not change from
 * one build to the next. The blob shadow is one material shared by its users, while the other
 * material functions make a new one per call.
 */
#include "content/demo/demo_art.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/demo/demo_palette.h"
#include "engine/core/scene_object.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_factory.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/seeded_random.h"
#include "engine/render/texture_factory.h"

namespace Content {

using namespace Engine;

// A new material on each call, so recolouring one object leaves others alone. To share one, keep
// the pointer and pass it to several parts.
MaterialPtr DemoArt::Lit(const Color& color) {
  auto material = std::make_shared<Material>(ShaderKind::Lit, "Demo-Lit");
  material->SetColor(color);
  return material;
}

MaterialPtr DemoArt::Glow(const Color& color) {
  auto material = std::make_shared<Material>(ShaderKind::Unlit, "Demo-Glow");
  material->SetColor(color);
  return material;
}

MaterialPtr DemoArt::Sea() {
  auto material = std::make_shared<Material>(ShaderKind::Water, "Demo-Sea");
  material->SetColor(DemoPalette::Sea);
  material->SetVector("_CrestColor", DemoPalette::WaveCrest.ToVector4());
  material->SetFloat("_WaveHeight", 0.22f);
  material->SetFloat("_WaveScale", 0.9f);
  return material;
}

MaterialPtr DemoArt::BlobShadow() {
  // Made on the first call and kept for the life of the process. A change to it shows under every
  // object that uses it.
  static const MaterialPtr material = [] {
    auto m = std::make_shared<Material>(ShaderKind::Unlit, "Demo-BlobShadow");
    m->SetMainTexture(TextureFactory::RadialGradient(64, Color(0, 0, 0, 1), Color(0, 0, 0, 0)));
    m->SetColor(Color(0.05f, 0.15f, 0.2f, 0.32f));
    // Needed for the gradient's transparent rim to fade into the ground.
    m->SetBlend(BlendMode::AlphaBlend);
    return m;
  }();
  return material;
}

MeshPtr DemoArt::Bridge() {
  MeshBuilder builder;
  // Each Range call moves the sequence on, so an added or removed draw changes all the planks
  // after it.
  SeededRandom random(11);
  const int planks = 9;
  const float length = 1.0f / planks;
  for (int i = 0; i < planks; ++i) {
    // Centres of nine equal slots that fill -0.5 to 0.5: the first at about -0.444, the last at
    // 0.444.
    float z = -0.5f + length * (i + 0.5f);
    // Planks a little uneven in height and shade: hand-built, not machined.
    builder.SetColor(LerpColor(DemoPalette::Wood, DemoPalette::WoodDark, random.Range(0.0f, 0.25f)));
    // The turn is applied first, about the plank's own middle, and then the shift; the other way
    // round the plank would swing about the bridge's centre.
    builder.SetTransform(glm::translate(Matrix4(1.0f), Vector3(0.0f, random.Range(-0.01f, 0.01f), z)) *
                         glm::rotate(Matrix4(1.0f), random.Range(-0.04f, 0.04f), Vector3(0, 1, 0)));
    builder.Append(*MeshFactory::Box(Vector3(0.96f, 0.08f, length * 0.82f)));
  }
  builder.SetColor(DemoPalette::WoodDark);
  // The posts reach from y = -0.28 to 0.32, just past the top of the rail at 0.31, so they seem to
  // carry it.
  for (float side : {-0.47f, 0.47f}) {
    builder.SetTransform(glm::translate(Matrix4(1.0f), Vector3(side, 0.28f, 0.0f)));
    builder.Append(*MeshFactory::Box(Vector3(0.06f, 0.06f, 1.0f)));
    for (float z : {-0.45f, -0.15f, 0.15f, 0.45f}) {
      builder.SetTransform(glm::translate(Matrix4(1.0f), Vector3(side, 0.02f, z)));
      builder.Append(*MeshFactory::Box(Vector3(0.07f, 0.6f, 0.07f)));
    }
  }
  return builder.Build();
}

MeshPtr DemoArt::Tower() {
  MeshBuilder builder;
  SeededRandom random(5);
  float y = 0.0f;
  const float sizes[] = {2.2f, 1.9f, 1.6f, 1.3f};
  for (float size : sizes) {
    float height = size * 0.55f;
    // Each course is four blocks around a core, slightly out of line.
    for (int k = 0; k < 4; ++k) {
      float angle = 1.5707963f * k + random.Range(-0.06f, 0.06f);
      builder.SetColor(LerpColor(DemoPalette::TowerStone, Color(0.55f, 0.6f, 0.72f), random.Range(0.0f, 0.35f)));
      // Read from the right: the block moves out to its quarter of the course, turns about the
      // tower's axis, then rises to the middle of the course. For size 2.2 it moves out by 0.55
      // and is 1.056 wide, so it stops just short of the axis.
      builder.SetTransform(glm::rotate(glm::translate(Matrix4(1.0f), Vector3(0.0f, y + height * 0.5f, 0.0f)), angle,
                                       Vector3(0, 1, 0)) *
                           glm::translate(Matrix4(1.0f), Vector3(size * 0.25f, 0.0f, size * 0.25f)));
      builder.Append(*MeshFactory::Box(Vector3(size * 0.48f, height * 0.94f, size * 0.48f)));
    }
    // `y` is the foot of the next course and ends at 3.85, where the roof cone goes.
    y += height;
  }
  builder.SetColor(DemoPalette::EnemyHard);
  builder.SetTransform(glm::translate(Matrix4(1.0f), Vector3(0.0f, y, 0.0f)));
  builder.Append(*MeshFactory::Cone(0.75f, 0.9f, 8));
  return builder.Build();
}

// The material is set as shared, so parts given the same pointer go on using one material.
SceneObject* DemoArt::AddPart(Node* parent, const char* name, MeshPtr mesh, MaterialPtr material,
                              const Vector3& localPosition) {
  SceneObject* part = SceneObject::Create(name, parent);
  part->GetNode().SetLocalPosition(localPosition);
  auto* renderer = part->AddComponent<MeshRenderer>();
  renderer->SetMesh(std::move(mesh));
  renderer->SetSharedMaterial(std::move(material));
  return part;
}

}  // namespace Content
