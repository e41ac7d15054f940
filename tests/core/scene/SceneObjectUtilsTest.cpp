/*
 * Checks the helpers that search a scene tree, add and remove components, set layers and
 * instantiate prefabs, then a component that turns its object. The search and layer tests work on
 * the tree from BuildTree, whose two equal names and inactive branch make each helper's visiting
 * order and reach visible. The last two tests move time forward with Advance or Step and look at
 * the objects afterwards.
 */
#include "core/scene/SceneObjectUtils.h"

#include "core/Layers.h"
#include "core/scene/RotateHandler.h"
#include "engine/Time.h"
#include "support/core/CoreTest.h"

namespace drevomil {
namespace {

class SceneObjectUtilsTest : public CoreTest {
 protected:
  /// Two objects named "Target", one a direct child and one deeper but earlier; and a switched-off branch.
  Ref<SceneObject> BuildTree() {
    return Build(R"({
      "children": [
        {"name": "A", "children": [{"name": "Target", "tag": "deep"}]},
        {"name": "Off", "active": false, "children": [{"name": "Hidden"}]},
        {"name": "Target", "tag": "direct"}
      ]
    })");
  }
};

TEST_F(SceneObjectUtilsTest, ChildSearchesDifferInOrderAndInWhatTheySee) {
  const Ref<SceneObject> root = BuildTree();
  // The direct child wins although the deeper "Target" comes earlier in the tree, so a parent's
  // own children are tried before their descendants. A path such as "A/Target" reaches the deeper
  // one.
  EXPECT_EQ(GameHelper::FindChildByRecursion(root, "Target")->Tag(), "direct");
  EXPECT_EQ(GameHelper::FindChildByRecursion(root, "A/Target")->Tag(), "deep");
  EXPECT_TRUE(GameHelper::FindChildByRecursion(root, "Hidden"));
  EXPECT_FALSE(GameHelper::FindChildByRecursion(nullptr, "Target"));

  // This search goes depth first, so it enters A and meets "deep" before it reaches the direct
  // child. It also counts the root itself as a match and passes over inactive branches.
  EXPECT_EQ(SceneObjectUtils::FindInChildren(root, "Target")->Tag(), "deep");
  EXPECT_EQ(SceneObjectUtils::FindInChildren(root, root->Name()), root);
  EXPECT_FALSE(SceneObjectUtils::FindInChildren(root, "Hidden"));

  // Same order as FindInChildren, but inactive objects are found too.
  EXPECT_EQ(GameHelper::GetTransformByName(root, "Target")->Tag(), "deep");
  EXPECT_TRUE(GameHelper::GetTransformByName(root, "Hidden"));
  EXPECT_FALSE(GameHelper::GetTransformByName(root, "Nobody"));
}

TEST_F(SceneObjectUtilsTest, AddsReplacesAndDestroysComponents) {
  const Ref<SceneObject> object = SceneObject::Create("Spinner");
  const Ref<RotateHandler> first = SceneObjectUtils::GetOrAddComponent<RotateHandler>(object);
  EXPECT_EQ(SceneObjectUtils::GetOrAddComponent<RotateHandler>(object), first);
  EXPECT_EQ(SceneObjectUtils::GetOrAddComponent(object, ComponentType::Of<RotateHandler>()), first);

  const Ref<RotateHandler> second = SceneObjectUtils::ReplaceComponent<RotateHandler>(object);
  EXPECT_NE(second, first);
  EXPECT_EQ(object->GetComponent<RotateHandler>(), second);

  Ref<RotateHandler> recycled;
  // The callback receives the component that is going, and the result tells whether there was one
  // to destroy.
  EXPECT_TRUE(SceneObjectUtils::DestroyComponent<RotateHandler>(
      object, [&](Ref<RotateHandler> going) { recycled = going; }));
  EXPECT_EQ(recycled, second);
  EXPECT_FALSE(SceneObjectUtils::DestroyComponent<RotateHandler>(object));
  // The calls above left no RotateHandler, so the overload that takes a type name needs a new one
  // to remove.
  object->AddComponent<RotateHandler>();
  EXPECT_TRUE(SceneObjectUtils::DestroyComponent(object, "RotateHandler"));
  EXPECT_FALSE(SceneObjectUtils::DestroyComponent(object, "RotateHandler"));
}

TEST_F(SceneObjectUtilsTest, SetsLayersDownTheWholeTree) {
  const Ref<SceneObject> root = BuildTree();
  // With false the change stops at the root, and Hidden stays on layer 0. With true it reaches
  // Hidden even though its parent is inactive.
  GameHelper::SetLayer(root, Layers->GroundLayer, false);
  EXPECT_TRUE(GameHelper::IsSceneLayer(root));
  EXPECT_EQ(root->Find("Off/Hidden")->Layer(), 0);
  GameHelper::SetLayer(root, Layers->CharacterLayer, true);
  EXPECT_EQ(root->Find("Off/Hidden")->Layer(), Layers->CharacterLayer);
  EXPECT_FALSE(GameHelper::IsSceneLayer(root));
}

TEST_F(SceneObjectUtilsTest, AnInstanceWithALifeIsDestroyedWhenItEnds) {
  WriteContent("Effects/Puff.json", "{}");
  // A life of 0 means no end: this instance must outlast the brief one.
  const Ref<SceneObject> lasting = SceneObjectUtils::Instantiate(GameHelper::GetPrefab("Effects/Puff"),
                                                                 Vector3(1, 0, 0), Quaternion(1, 0, 0, 0), 0);
  const Ref<SceneObject> brief = SceneObjectUtils::Instantiate(
      GameHelper::GetPrefab("Effects/Puff"), Vector3(2, 0, 0), Quaternion(1, 0, 0, 0), 0.5f);
  EXPECT_EQ(brief->Position(), Vector3(2, 0, 0));
  // 0.4 s is short of the 0.5 s life and 0.6 s is past it. The Ref itself turns false once its
  // object is destroyed.
  Advance(0.4f);
  EXPECT_TRUE(brief);
  Advance(0.2f);
  EXPECT_FALSE(brief);
  EXPECT_TRUE(lasting);
  EXPECT_FALSE(GameHelper::GetPrefab("Effects/Nothing"));
}

TEST_F(SceneObjectUtilsTest, ASpinnerTurnsByItsSpeedEachFrameWhateverTheTimeScale) {
  const Ref<RotateHandler> spinner = Make<RotateHandler>();
  spinner->RotateSpeed = {0, 10, 0};
  // Three frames at 10 degrees each give 30 even with time stopped, so the speed counts per frame
  // and not per second.
  Time::SetScale(0);
  Step(3);
  EXPECT_NEAR(EulerAngles(spinner->Object().LocalRotation()).y, 30, 1e-3);
}

}  // namespace
}  // namespace drevomil
