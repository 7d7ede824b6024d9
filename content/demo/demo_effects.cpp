/*
 * Builds the bomb, the explosion and the damage label in code, and registers each builder under a
 * template name. The bomb lobber makes its copies by those names, so Register has to run before
 * the first bomb is released. The explosion is four particle bursts that share one helper and
 * differ in the settings laid over it. Movement along the arc is not set here: the lobber moves
 * the bomb's root, and the parts, sparks and trail follow from that.
 */
#include "content/demo/demo_effects.h"

#include "content/demo/demo_art.h"
#include "content/demo/demo_floating_label.h"
#include "content/demo/demo_lifetime.h"
#include "content/demo/demo_palette.h"
#include "engine/core/runtime.h"
#include "engine/render/mesh_factory.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture_factory.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/world_text.h"

namespace Content {

using namespace Engine;

namespace {

// Sets up an emitter that throws out all its particles at once, over a half sphere. The system is
// returned so that the caller can add to or override these defaults, as the explosion does with
// gravity, drag and size.
ParticleSystem* AddBurst(Node& parent, const char* name, int count, MinMax speed, MinMax lifetime, MinMax size,
                         ColorGradient colors) {
  SceneObject* object = SceneObject::Create(name, &parent);
  auto* system = object->AddComponent<ParticleSystem>();
  ParticleSystem::MainModule& main = system->Main();
  main.duration = 0.1f;
  main.startSpeed = speed;
  main.startLifetime = lifetime;
  main.startSize = size;
  main.startRotation = MinMax(0.0f, 360.0f);
  main.drag = 2.2f;
  // Particles already in the air stay on their own course if the emitter moves.
  main.simulationSpace = ParticleSpace::World;
  // No steady stream: all the particles come from the single burst at time 0.
  system->Emission().rateOverTime = 0.0f;
  system->Emission().bursts = {{0.0f, count}};
  system->Shape().shape = ParticleShape::Hemisphere;
  system->Shape().radius = 0.35f;
  system->OverLifetime().color = std::move(colors);
  return system;
}

SceneObject* BuildBomb() {
  SceneObject* bomb = SceneObject::Create("Bomb");
  Node& node = bomb->GetNode();
  // The parts overlap a little up the y axis, so no gap shows while the bomb tumbles: the shell
  // ends at 0.32, the cap spans 0.26 to 0.38, the fuse 0.36 to 0.52, and the spark sits at 0.53.
  DemoArt::AddPart(&node, "Shell", MeshFactory::Sphere(0.32f, 12, 9, Shading::Smooth), DemoArt::Lit(DemoPalette::Bomb),
                   Vector3(0.0f));
  DemoArt::AddPart(&node, "Cap", MeshFactory::Cylinder(0.12f, 0.12f, 8), DemoArt::Lit(Color(0.35f, 0.35f, 0.42f)),
                   Vector3(0.0f, 0.32f, 0.0f));
  DemoArt::AddPart(&node, "Fuse", MeshFactory::Cylinder(0.035f, 0.16f, 6), DemoArt::Lit(DemoPalette::WoodDark),
                   Vector3(0.0f, 0.44f, 0.0f));
  SceneObject* spark = DemoArt::AddPart(&node, "Spark", MeshFactory::Sphere(0.07f, 8, 6), DemoArt::Glow(DemoPalette::Spark),
                                        Vector3(0.0f, 0.53f, 0.0f));
  auto* sparks = spark->AddComponent<ParticleSystem>();
  // The fuse must burn for the whole flight, however long that is, so its emitter loops.
  sparks->Main().looping = true;
  sparks->Main().startLifetime = MinMax(0.15f, 0.3f);
  sparks->Main().startSpeed = MinMax(0.8f, 2.0f);
  sparks->Main().startSize = MinMax(0.08f, 0.16f);
  // In world space the sparks stay behind along the path; in local space they would travel and
  // spin with the bomb.
  sparks->Main().simulationSpace = ParticleSpace::World;
  // At 40 a second and at most 0.3 seconds of life, about 12 sparks are alive at a time at the
  // most.
  sparks->Emission().rateOverTime = 40.0f;
  sparks->Shape().shape = ParticleShape::Sphere;
  sparks->Shape().radius = 0.04f;
  sparks->OverLifetime().color = ColorGradient({{0.0f, DemoPalette::FireYellow}, {1.0f, DemoPalette::FireOrange.WithAlpha(0.0f)}});

  // Sits on the bomb's root and not on the spark, so the ribbon follows the smooth arc and not the
  // tumbling of the fuse.
  auto* trail = bomb->AddComponent<TrailRenderer>();
  trail->SetLifetime(0.4f);
  trail->SetMinVertexDistance(0.12f);
  trail->SetWidth(FloatCurve(0.32f, 0.02f));
  trail->SetColors(ColorGradient({{0.0f, Color(1.0f, 0.95f, 0.75f, 0.9f)}, {0.5f, Color(1.0f, 0.82f, 0.45f, 0.5f)},
                                  {1.0f, Color(1.0f, 0.7f, 0.3f, 0.0f)}}));
  return bomb;
}

// Layers four bursts at one spot: smoke that fades in over its first fifth and lives longest,
// fire, a brief flash and fast sparks. The smoke's late fade-in leaves the first moment to the
// fire and the flash.
SceneObject* BuildExplosion() {
  SceneObject* explosion = SceneObject::Create("Explosion");
  Node& node = explosion->GetNode();
  // Smoke first in the hierarchy, so at equal depth the fire draws over it.
  ParticleSystem* smoke = AddBurst(node, "Smoke", 14, MinMax(1.2f, 2.8f), MinMax(1.0f, 1.6f), MinMax(1.1f, 1.8f),
                                   ColorGradient({{0.0f, DemoPalette::Smoke.WithAlpha(0.0f)},
                                                  {0.2f, DemoPalette::Smoke.WithAlpha(0.75f)},
                                                  {1.0f, Color(0.85f, 0.85f, 0.9f, 0.0f)}}));
  // Negative gravity makes the smoke drift upwards, while its size curve lets it swell from 0.7 to
  // 1.7.
  smoke->Main().gravityModifier = -0.15f;
  smoke->OverLifetime().size = FloatCurve(0.7f, 1.7f);
  AddBurst(node, "Fire", 30, MinMax(2.5f, 6.5f), MinMax(0.5f, 0.9f), MinMax(1.0f, 1.8f),
           ColorGradient({{0.0f, Color(1, 1, 0.92f)}, {0.3f, DemoPalette::FireYellow}, {0.65f, DemoPalette::FireOrange},
                          {1.0f, DemoPalette::FireOrange.WithAlpha(0.0f)}}))
      ->OverLifetime().size = FloatCurve({{0.0f, 0.7f}, {0.3f, 1.25f}, {1.0f, 0.6f}});
  // One particle with no speed, so the flash stays at the centre and only grows and fades, for
  // 0.22 seconds.
  ParticleSystem* flash = AddBurst(node, "Flash", 1, MinMax(0.0f), MinMax(0.22f), MinMax(3.2f),
                                   ColorGradient(Color(1, 1, 0.9f, 0.9f), DemoPalette::FireYellow.WithAlpha(0.0f)));
  flash->OverLifetime().size = FloatCurve(0.6f, 1.3f);
  ParticleSystem* sparks = AddBurst(node, "Sparks", 18, MinMax(6.0f, 11.0f), MinMax(0.3f, 0.55f), MinMax(0.12f, 0.2f),
                                    ColorGradient(DemoPalette::FireYellow, DemoPalette::FireOrange.WithAlpha(0.0f)));
  sparks->Main().gravityModifier = 1.2f;
  // Replaces the 2.2 from AddBurst, so the sparks keep their speed and fly clear of the fire
  // before the stronger gravity pulls them down.
  sparks->Main().drag = 0.5f;
  sparks->OverLifetime().velocityStretch = 0.08f;
  // Has to outlast the longest particle. Smoke lives up to 1.6 seconds from a burst at time 0, so
  // 2 seconds leaves 0.4 to spare; longer smoke needs a longer time here.
  explosion->AddComponent<DemoLifetime>()->SetSeconds(2.0f);
  return explosion;
}

SceneObject* BuildDamageLabel() {
  SceneObject* label = SceneObject::Create("DamageLabel");
  auto* text = label->AddComponent<WorldText>();
  // The number is part of the template. The lobber sets only the label's position on landing, not
  // its text.
  text->SetText("-40");
  text->SetFontSize(9.0f);
  text->SetColor(Color(1.0f, 0.97f, 0.9f));
  text->SetOutline(0.1f, Color(0.55f, 0.12f, 0.1f));
  text->SetFaceCamera(true);
  label->AddComponent<DemoFloatingLabel>();
  return label;
}

}  // namespace

// Hands over the builder functions, not finished objects. The names are the constants the lobber
// looks up, so both sides change together.
void DemoEffects::Register() {
  Registry::RegisterTemplate(BombTemplate, BuildBomb);
  Registry::RegisterTemplate(ExplosionTemplate, BuildExplosion);
  Registry::RegisterTemplate(DamageLabelTemplate, BuildDamageLabel);
}

}  // namespace Content
