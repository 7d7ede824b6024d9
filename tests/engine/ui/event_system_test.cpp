#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace UiTest {
namespace {

using Events = std::vector<std::string>;

/// A full-screen touch panel, as the game has under everything, and buttons that count clicks.
class OverPanel : public UiFixture {
 protected:
  OverPanel() { panel = MakeFullImage(canvasObject->GetNode(), "Panel")->GetSceneObject().AddComponent<PointerLog>(); }
  Button* MakeButton(Node& parent, const std::string& name, Vector2 centre, Vector2 size) {
    Button* made = MakeImage(parent, name, centre, size)->GetSceneObject().AddComponent<Button>();
    made->OnClick().AddListener([this] { ++clicks; });
    return made;
  }
  PointerLog* panel = nullptr;
  int clicks = 0;
};

/// A 400 x 200 button at the screen's centre, with a label that must not get in the way.
class PanelAndButton : public OverPanel {
 protected:
  PanelAndButton() {
    button = MakeButton(canvasObject->GetNode(), "Button", centre, Vector2(400, 200));
    buttonLog = button->GetSceneObject().AddComponent<PointerLog>();
    Text* label = SceneObject::Create("Label", &button->GetNode())->AddComponent<Text>();
    label->GetRectTransform().Stretch();
    label->SetText("PLAY");
    runtime.Step(1.0f / 60.0f);
  }

  const Vector2 centre{540, 960};
  const Vector2 offButton{540, 300};
  PointerLog* buttonLog = nullptr;
  Button* button = nullptr;
};

TEST_F(PanelAndButton, APressOnTheButtonReachesTheButtonOnly) {
  Tap(0, centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(buttonLog->events, (Events{"down 0", "up 0", "click 0"}));
  EXPECT_TRUE(panel->events.empty());

  Tap(0, offButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(panel->events, (Events{"down 0", "up 0", "click 0"}));
}

TEST_F(PanelAndButton, RaycastAllListsTheButtonAboveThePanel) {
  std::vector<RaycastResult> hits = runtime.GetSystem<EventSystem>().RaycastAll(centre);
  ASSERT_EQ(hits.size(), 2u) << "the label is not a raycast target";
  EXPECT_EQ(hits[0].object->Name(), "Button");
  EXPECT_EQ(hits[1].object->Name(), "Panel");
  EXPECT_TRUE(runtime.GetSystem<EventSystem>().RaycastAll(Vector2(-5, 100)).empty()) << "off screen";
}

TEST_F(PanelAndButton, AReleaseAfterMovingOffStillReachesThePressedElementButDoesNotClick) {
  Pointer(PointerPhase::Down, 0, centre);
  EXPECT_TRUE(button->IsPressed());
  Pointer(PointerPhase::Move, 0, offButton);
  Pointer(PointerPhase::Up, 0, offButton);
  EXPECT_EQ(buttonLog->events, (Events{"down 0", "up 0"}));
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_TRUE(panel->events.empty()) << "the panel never took this pointer's down";

  // The same the other way: pressed on the panel, released over the button.
  Pointer(PointerPhase::Down, 0, offButton);
  Pointer(PointerPhase::Up, 0, centre);
  EXPECT_EQ(panel->events, (Events{"down 0", "up 0"}));
  EXPECT_EQ(clicks, 0);
}

TEST_F(PanelAndButton, TwoFingersAreTwoPointers) {
  Pointer(PointerPhase::Down, 0, offButton);
  Pointer(PointerPhase::Down, 1, Vector2(200, 1500));
  Pointer(PointerPhase::Up, 0, offButton);
  Pointer(PointerPhase::Up, 1, Vector2(900, 1600));
  EXPECT_EQ(panel->events, (Events{"down 0", "down 1", "up 0", "click 0", "up 1", "click 1"}));

  // One finger on the button and one on the panel: each goes its own way.
  Pointer(PointerPhase::Down, 3, centre);
  Pointer(PointerPhase::Down, 4, offButton);
  Pointer(PointerPhase::Up, 4, offButton);
  Pointer(PointerPhase::Up, 3, centre);
  EXPECT_EQ(buttonLog->events, (Events{"down 3", "up 3", "click 3"}));
  EXPECT_EQ(panel->events.back(), "click 4");
}

TEST_F(PanelAndButton, ALostReleaseIsEndedByTheNextDownOfThatPointer) {
  Pointer(PointerPhase::Down, 0, centre);
  Pointer(PointerPhase::Down, 0, offButton);
  EXPECT_EQ(buttonLog->events, (Events{"down 0", "up 0"}));
  EXPECT_EQ(panel->events, (Events{"down 0"}));
}

TEST_F(PanelAndButton, TheButtonTintsItsFaceWhilePressed) {
  Graphic* face = button->TargetGraphic();
  ASSERT_NE(face, nullptr);
  Pointer(PointerPhase::Down, 0, centre);
  runtime.RunSeconds(0.2f);
  EXPECT_EQ(face->Tint(), button->Colors().pressed);
  Pointer(PointerPhase::Up, 0, centre);
  runtime.RunSeconds(0.2f);
  EXPECT_EQ(face->Tint(), button->Colors().normal);
}

TEST_F(PanelAndButton, ANonInteractableButtonSwallowsTheTapWithoutClicking) {
  button->SetInteractable(false);
  Tap(0, centre);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(panel->events.empty());
}

/// A popup card with its canvas group, holding a button in an inner panel.
class PopupOverPanel : public OverPanel {
 protected:
  PopupOverPanel() {
    Image* card = MakeImage(canvasObject->GetNode(), "Popup", Vector2(540, 960), Vector2(800, 1000));
    group = card->GetSceneObject().AddComponent<CanvasGroup>();
    Image* inner = MakeImage(card->GetNode(), "Inner", Vector2(400, 500), Vector2(600, 800));
    button = MakeButton(inner->GetNode(), "Ok", Vector2(300, 100), Vector2(300, 120));
    runtime.Step(1.0f / 60.0f);
  }
  // The button's centre on screen: the inner panel's lower-left corner (240, 560) + (300, 100).
  const Vector2 buttonCentre{540, 660};
  CanvasGroup* group = nullptr;
  Button* button = nullptr;
};

TEST_F(PopupOverPanel, ANonInteractableGroupBlocksItsButtons) {
  Tap(0, buttonCentre);
  EXPECT_EQ(clicks, 1) << "an interactable group lets the button work";

  group->SetInteractable(false);
  EXPECT_FALSE(button->IsInteractable());
  Tap(0, buttonCentre);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(panel->events.empty()) << "the popup still catches the touch";
  runtime.RunSeconds(0.2f);
  EXPECT_EQ(button->TargetGraphic()->Tint(), button->Colors().disabled);
}

TEST_F(PopupOverPanel, NestedGroupsCombine) {
  CanvasGroup* inner = button->GetSceneObject().AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  EXPECT_FALSE(button->IsInteractable()) << "an interactable inner group cannot overrule its parent";
  inner->SetIgnoreParentGroups(true);
  EXPECT_TRUE(button->IsInteractable());
}

TEST_F(PopupOverPanel, AGroupThatDoesNotBlockRaycastsLetsTouchesThrough) {
  group->SetBlocksRaycasts(false);
  Tap(0, buttonCentre);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(panel->events, (Events{"down 0", "up 0", "click 0"}));
}

TEST_F(UiFixture, HigherSortOrderCanvasesAreOnTopAndInactiveBranchesAreSkipped) {
  PointerLog* low = MakeFullImage(canvasObject->GetNode(), "Low")->GetSceneObject().AddComponent<PointerLog>();
  canvas->SetSortOrder(5);
  SceneObject* otherObject = SceneObject::Create("Other");
  Canvas* other = otherObject->AddComponent<Canvas>();
  other->SetSortOrder(1);
  PointerLog* high = MakeFullImage(otherObject->GetNode(), "High")->GetSceneObject().AddComponent<PointerLog>();

  Tap(0, Vector2(100, 100));
  EXPECT_EQ(low->events.size(), 3u) << "sort order 5 is drawn above sort order 1";
  EXPECT_TRUE(high->events.empty());

  low->GetSceneObject().SetActive(false);
  Tap(0, Vector2(100, 100));
  EXPECT_EQ(high->events.size(), 3u);
}

TEST_F(UiFixture, AHandlerOnAParentHearsTouchesOnItsChildren) {
  Image* card = MakeImage(canvasObject->GetNode(), "Card", Vector2(540, 960), Vector2(600, 600));
  PointerLog* log = card->GetSceneObject().AddComponent<PointerLog>();
  MakeImage(card->GetNode(), "Picture", Vector2(300, 300), Vector2(100, 100));
  Tap(2, Vector2(540, 960));
  EXPECT_EQ(log->events, (Events{"down 2", "up 2", "click 2"}));
}

TEST_F(UiFixture, AHandlerThatDestroysItsOwnObjectOnClickIsSafe) {
  Image* face = MakeImage(canvasObject->GetNode(), "Close", Vector2(540, 960), Vector2(200, 200));
  Button* close = face->GetSceneObject().AddComponent<Button>();
  SceneObject* object = &face->GetSceneObject();
  close->OnClick().AddListener([object] { Destroy(object); });
  Ref<SceneObject> ref(object);
  Tap(0, Vector2(540, 960));
  EXPECT_FALSE(ref);
  Tap(0, Vector2(540, 960));  // nothing left to hit
}

TEST_F(UiFixture, ATurnedAndScaledGraphicIsHitWhereItIsDrawn) {
  Image* bar = MakeImage(canvasObject->GetNode(), "Bar", Vector2(540, 960), Vector2(400, 40));
  bar->GetNode().SetLocalEulerAngles(Vector3(0, 0, 90));  // now 40 wide and 400 tall
  EventSystem& events = runtime.GetSystem<EventSystem>();
  EXPECT_EQ(events.RaycastAll(Vector2(540, 1120)).size(), 1u);
  EXPECT_TRUE(events.RaycastAll(Vector2(700, 960)).empty());
  bar->GetNode().SetLocalScale(Vector3(1, 0.5f, 1));  // its local y is the screen's x now
  EXPECT_TRUE(events.RaycastAll(Vector2(555, 960)).empty());
  EXPECT_EQ(events.RaycastAll(Vector2(545, 960)).size(), 1u);
}

}  // namespace
}  // namespace UiTest
