#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "framework/core/hard_singleton.h"
#include "framework/core/singleton.h"

using namespace Engine;
using KestFramework::HardSingleton;
using KestFramework::Singleton;

namespace {

std::vector<std::string> g_hooks;

class GameManager : public Singleton<GameManager> {
 public:
  static constexpr const char* TypeName = "Skerrow.GameManager";
  void Awake() override {
    Singleton::Awake();
    g_hooks.push_back("Awake, registered: " + std::string(Instance() == this ? "me" : "other"));
  }
};

class AudioManager : public HardSingleton<AudioManager> {
 public:
  static constexpr const char* TypeName = "KestFramework.AudioManager";
};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override { g_hooks.clear(); }
  Runtime runtime;
};

TEST_F(SingletonTest, TheFirstCreatedIsTheInstanceAndAnyDestructionClearsIt) {
  EXPECT_EQ(GameManager::Instance(), nullptr);
  GameManager* first = SceneObject::Create("First")->AddComponent<GameManager>();
  GameManager* second = SceneObject::Create("Second")->AddComponent<GameManager>();
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"Awake, registered: me", "Awake, registered: other"}));
  EXPECT_EQ(GameManager::Instance(), first);
  EXPECT_TRUE(second->IsAlive()) << "a duplicate is left in place";

  // Destroying the duplicate clears the registration; the next lookup searches and finds the first.
  Destroy(&second->GetSceneObject());
  runtime.Step(1.0f / 60);
  EXPECT_EQ(GameManager::Instance(), first);

  // Once the last one is gone the lookup reads empty, never a stale pointer.
  Destroy(&first->GetSceneObject());
  EXPECT_EQ(GameManager::Instance(), first) << "still there until the end of the frame";
  runtime.Step(1.0f / 60);
  EXPECT_EQ(GameManager::Instance(), nullptr);
}

TEST_F(SingletonTest, TheSearchSkipsInactiveObjects) {
  SceneObject* hidden = SceneObject::Create("Hidden");
  hidden->SetActive(false);
  hidden->AddComponent<GameManager>();
  EXPECT_EQ(GameManager::Instance(), nullptr);
  hidden->SetActive(true);  // its Awake runs now and registers it
  EXPECT_EQ(GameManager::Instance(), hidden->GetComponent<GameManager>());
}

TEST_F(SingletonTest, SafeInstanceCreatesANamedObjectOnceAndInstanceStillOnlyLooks) {
  GameManager* made = GameManager::SafeInstance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetSceneObject().Name(), "Skerrow.GameManager (Singleton)");
  EXPECT_EQ(GameManager::SafeInstance(), made);
  EXPECT_EQ(GameManager::Instance(), made);
  EXPECT_EQ(runtime.FindObjectsOfType<GameManager>().size(), 1u);
}

TEST_F(SingletonTest, AHardSingletonSurvivesSceneLoadsAndKeepsItsRegistration) {
  Registry::RegisterScene(811, "SingletonScene", [] { SceneObject::Create("Level"); });
  AudioManager* audio = SceneObject::Create("Audio")->AddComponent<AudioManager>();
  GameManager* game = SceneObject::Create("Game")->AddComponent<GameManager>();
  runtime.LoadSceneImmediate(811);
  EXPECT_EQ(AudioManager::Instance(), audio);
  EXPECT_TRUE(audio->IsAlive());
  EXPECT_EQ(GameManager::Instance(), nullptr) << "an ordinary singleton went with its scene";
  (void)game;
}

}  // namespace
