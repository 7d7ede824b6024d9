#include "content/demo/demo_scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/demo/demo_art.h"
#include "content/demo/demo_overlay.h"
#include "content/demo/demo_bomb_lobber.h"
#include "content/demo/demo_character.h"
#include "content/demo/demo_effects.h"
#include "content/demo/demo_palette.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/ground_cone.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_factory.h"
#include "engine/render/nature_meshes.h"
#include "engine/render/seeded_random.h"

namespace Content {

using namespace Engine;

namespace {

constexpr float IslandRadius = 2.7f;
constexpr float SeaLevel = -0.32f;

// The line of islands, zigzagging away from the camera.
const Vector3 Waypoints[] = {{0.0f, 0.0f, 0.0f},  {3.6f, 0.0f, 9.0f},  {-0.6f, 0.0f, 17.5f},
                             {2.8f, 0.0f, 26.5f}, {-0.8f, 0.0f, 35.5f}, {1.6f, 0.0f, 44.5f}};
constexpr int WaypointCount = static_cast<int>(std::size(Waypoints));

Node* Group(const char* name) { return &SceneObject::Create(name)->GetNode(); }

void AddSea() {
  DemoArt::AddPart(nullptr, "Sea", NatureMeshes::WaterGrid(Vector2(150.0f, 170.0f), 48, 54, 9), DemoArt::Sea(),
                   Vector3(0.0f, SeaLevel, 55.0f));
}

void AddIsland(Node* group, int index, const Vector3& centre) {
  IslandStyle style;
  style.seed = 100 + static_cast<uint64_t>(index);
  SceneObject* island = DemoArt::AddPart(group, "Island", NatureMeshes::Island(style), DemoArt::Lit(Color::White()), centre);
  island->GetNode().SetLocalScale(Vector3(IslandRadius * 2.0f, 1.0f, IslandRadius * 2.0f));
  // Foam where the beach meets the water.
  auto foam = std::make_shared<Material>(ShaderKind::Unlit, "Demo-Foam");
  foam->SetColor(Color(1.0f, 1.0f, 1.0f, 0.45f));
  foam->SetBlend(BlendMode::AlphaBlend);
  DemoArt::AddPart(&island->GetNode(), "Foam", MeshFactory::Ring(0.47f, 0.56f, 28), foam, Vector3(0.0f, SeaLevel + 0.04f, 0.0f));
}

// Palms, rocks and bushes on an island, kept off the line toward its neighbours.
void Decorate(Node* group, int index, const Vector3& centre, SeededRandom& random) {
  Vector3 ahead = index + 1 < WaypointCount ? Waypoints[index + 1] - centre : Vector3(0, 0, 1);
  Vector3 behind = index > 0 ? Waypoints[index - 1] - centre : Vector3(0, 0, -1);
  float aheadYaw = std::atan2(ahead.x, ahead.z), behindYaw = std::atan2(behind.x, behind.z);
  // The player's island keeps to low things: palms there would stand between the camera and the duel.
  for (int k = index == 0 ? 2 : 0; k < 4; ++k) {
    float yaw = 0.0f;
    for (int tries = 0; tries < 20; ++tries) {
      yaw = random.Range(-3.14159f, 3.14159f);
      auto away = [&](float other, float margin) { return std::abs(std::remainder(yaw - other, 6.2831853f)) > margin; };
      // Clear of the bridges, and of the side facing the camera so nothing stands in front of a character.
      if (away(aheadYaw, 0.7f) && away(behindYaw, 0.7f) && away(3.14159f, 1.2f)) break;
    }
    Vector3 spot = centre + MeshBuilder::AroundY(yaw) * random.Range(1.5f, 2.0f);
    MeshPtr mesh;
    if (k < 2) {
      PalmStyle palm;
      palm.seed = random.Range(1, 1000);
      palm.height = random.Range(2.0f, 2.7f);
      mesh = NatureMeshes::Palm(palm);
    } else if (k == 2) {
      RockStyle rock;
      rock.seed = random.Range(1, 1000);
      rock.size = random.Range(0.5f, 0.8f);
      mesh = NatureMeshes::Rock(rock);
    } else {
      BushStyle bush;
      bush.seed = random.Range(1, 1000);
      mesh = NatureMeshes::Bush(bush);
    }
    SceneObject* decor = DemoArt::AddPart(group, "Decoration", mesh, DemoArt::Lit(Color::White()), spot);
    decor->GetNode().SetLocalEulerAngles(Vector3(0.0f, random.Range(0.0f, 360.0f), 0.0f));
  }
}

// Rocks and palm islets standing in the water to the sides, so the portrait frame is never empty sea.
void AddOutcrops(Node* group, SeededRandom& random) {
  for (int k = 0; k < 12; ++k) {
    float side = k % 2 ? 1.0f : -1.0f;
    Vector3 spot(side * random.Range(5.5f, 9.5f), SeaLevel - 0.1f, random.Range(3.0f, 50.0f));
    RockStyle rock;
    rock.seed = 500 + static_cast<uint64_t>(k);
    rock.size = random.Range(0.8f, 1.6f);
    SceneObject* outcrop = DemoArt::AddPart(group, "Rock", NatureMeshes::Rock(rock), DemoArt::Lit(Color::White()), spot);
    outcrop->GetNode().SetLocalEulerAngles(Vector3(0.0f, random.Range(0.0f, 360.0f), 0.0f));
    if (k % 3 == 0) {
      IslandStyle islet;
      islet.seed = 700 + static_cast<uint64_t>(k);
      SceneObject* sand = DemoArt::AddPart(&outcrop->GetNode(), "Islet", NatureMeshes::Island(islet),
                                           DemoArt::Lit(Color::White()), Vector3(0.0f, 0.15f, 0.0f));
      sand->GetNode().SetLocalScale(Vector3(2.4f, 1.0f, 2.4f));
      PalmStyle palm;
      palm.seed = 900 + static_cast<uint64_t>(k);
      DemoArt::AddPart(&outcrop->GetNode(), "Palm", NatureMeshes::Palm(palm), DemoArt::Lit(Color::White()),
                       Vector3(0.3f, 0.1f, 0.2f));
    }
  }
}

void AddBridge(Node* group, const Vector3& from, const Vector3& to) {
  Vector3 span = to - from;
  float length = glm::length(span) - 2.0f * IslandRadius + 1.6f;
  SceneObject* bridge = DemoArt::AddPart(group, "Bridge", DemoArt::Bridge(), DemoArt::Lit(Color::White()),
                                         (from + to) * 0.5f + Vector3(0.0f, 0.02f, 0.0f));
  bridge->GetNode().SetRotation(LookRotation(span));
  bridge->GetNode().SetLocalScale(Vector3(1.3f, 1.0f, length));
}

void AddCamera() {
  SceneObject* object = SceneObject::Create("Main Camera");
  object->GetNode().SetPosition(Vector3(-1.4f, 10.5f, -11.0f));
  object->GetNode().LookAt(Vector3(0.6f, 0.0f, 12.0f));
  auto* camera = object->AddComponent<Camera>();
  camera->SetFieldOfView(52.0f);
  camera->SetClearMode(CameraClear::Sky);
  camera->SetSkyColors(DemoPalette::SkyHorizon, DemoPalette::SkyTop);
  camera->SetFog(true, DemoPalette::SkyHorizon, 22.0f, 80.0f);
}

void AddLight() {
  SceneObject* object = SceneObject::Create("Sun");
  // Warm, from the upper left and a little behind the camera.
  object->GetNode().SetForward(glm::normalize(Vector3(0.55f, -0.75f, 0.38f)));
  auto* light = object->AddComponent<Light>();
  light->SetColor(Color::FromHex(0xFFF0D6));
  light->SetIntensity(0.55f);
  // Cool ambient: the tops of things come out near their own colour, the shaded sides bluish.
  light->SetAmbient(Color(0.56f, 0.61f, 0.7f), Color(0.42f, 0.47f, 0.54f));
}

void AddAimCone(const Vector3& from, const Vector3& to) {
  SceneObject* object = SceneObject::Create("AimCone");
  object->GetNode().SetPosition(from);
  object->GetNode().SetRotation(LookRotation(to - from));
  auto* cone = object->AddComponent<GroundCone>();
  cone->SetRadius(3.4f);
  cone->SetAngle(60.0f);
  cone->GetMaterial()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.35f));
  SceneObject* sector = SceneObject::Create("AimOK", &object->GetNode());
  auto* ok = sector->AddComponent<GroundCone>();
  ok->SetRadius(3.4f);
  ok->GetMaterial()->SetFloat("_Expand", 30.0f / 360.0f);
  ok->GetMaterial()->SetColor(DemoPalette::Ok.WithAlpha(0.7f));
}

}  // namespace

void DemoScene::Register() {
  Registry::RegisterScene(BuildIndex, Name, Build);
  DemoEffects::Register();
}

void DemoScene::Build() {
  SeededRandom random(2024);
  AddCamera();
  AddLight();
  AddSea();
  Node* islands = Group("Islands");
  Node* decorations = Group("Decorations");
  for (int i = 0; i < WaypointCount; ++i) {
    AddIsland(islands, i, Waypoints[i]);
    if (i < WaypointCount - 1) Decorate(decorations, i, Waypoints[i], random);
  }
  Node* bridges = Group("Bridges");
  AddBridge(bridges, Waypoints[0], Waypoints[1]);
  AddBridge(bridges, Waypoints[1], Waypoints[2]);
  AddOutcrops(Group("Outcrops"), random);
  DemoArt::AddPart(nullptr, "Tower", DemoArt::Tower(), DemoArt::Lit(Color::White()), Waypoints[WaypointCount - 1]);

  DemoCharacterParts player = DemoCharacter::Build("Player", DemoPalette::Player, Waypoints[0], Waypoints[1], 0.0f);
  DemoCharacterParts enemy = DemoCharacter::Build("Enemy", DemoPalette::EnemyHard, Waypoints[1], Waypoints[0], 0.4f);
  DemoCharacter::Build("Enemy Easy", DemoPalette::EnemyEasy, Waypoints[2], Waypoints[1], 0.8f);
  DemoCharacter::Build("Enemy Medium", DemoPalette::EnemyMedium, Waypoints[3], Waypoints[2], 1.2f);
  AddAimCone(Waypoints[0], Waypoints[1]);
  DemoOverlay::Build();

  // The duel on a beat: the player lands one, throws again while the smoke clears, then the
  // enemy answers.
  player.root->AddComponent<DemoBombLobber>()->Construct(player.motion, player.hand, enemy.motion, 0.2f, 1.33f);
  enemy.root->AddComponent<DemoBombLobber>()->Construct(enemy.motion, enemy.hand, player.motion, 3.0f, 2.4f);
}

}  // namespace Content
