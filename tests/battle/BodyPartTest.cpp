// A bone of an actor: its layer, its head flag, its offset, and the effects that go back to the pool with it.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/Agent.h"
#include "battle/BodyPart.h"
#include "battle/GameWorld.h"
#include "core/GamePoolManager.h"
#include "core/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "support/battle/BattleTest.h"

namespace drevomil {
namespace {

using BodyPartTest = BattleTest;

// Head detection has to ignore case and accept the word anywhere in the name: "Bip_HEADTop" counts
// as a head, while "Hand" does not.
TEST_F(BodyPartTest, APartJoinsTheBodyPartLayerAndKnowsAHeadByItsName) {
  const std::pair<const char*, bool> names[] = {{"Head", true}, {"Bip_HEADTop", true}, {"Hand", false}};
  for (const auto& [name, head] : names) {
    // Doubled braces are fmt's escape for literal ones, so the single {} pair takes the name.
    Ref<SceneObject> root = Build(fmt::format(
        R"({{"children": [{{"name": "{}", "components": {{"Rigidbody": {{}}, "BodyPart": {{}}}}}}]}})",
        name));
    Ref<BodyPart> part = root->Children().front()->GetComponent<BodyPart>();
    EXPECT_EQ(part->Object().Layer(), Layers->BodyPartLayer) << name;
    EXPECT_EQ(part->isHead, head) << name;
    EXPECT_EQ(part->Rigidbody, part->Object().GetComponent<Rigidbody>()) << name;
  }
}

TEST_F(BodyPartTest, ItMeasuresFromItsOwnerAndHandsItsEffectsBackToThePoolWhenDestroyed) {
  StartOn(10001);
  Ref<Agent> hero = world->CurrentPlayer;
  Ref<SceneObject> bone =
      Build(R"({"position": [0.5, 1, 0], "rotation": [0, 30, 0], "components": {"BodyPart": {}}})",
            &hero->Object());
  Ref<BodyPart> part = bone->GetComponent<BodyPart>();
  EXPECT_EQ(part->Offset(), Vector3(0));  // No owner yet.
  part->Owner = hero;
  // The bone was built under the hero at (0.5, 1, 0), so once he owns the part, the offset must
  // give that position back. Before that there is nothing to measure from and the offset is zero.
  EXPECT_NEAR(glm::distance(part->Offset(), Vector3(0.5f, 1, 0)), 0, 1e-4f);
  part->Init();
  EXPECT_NEAR(Angle(part->Rotation, Euler(0, 30, 0)), 0, 0.01f);

  Ref<SceneObject> frost =
      GamePoolManager::instance->Spawn("Effects/Frost", bone->Position(), Quaternion(1, 0, 0, 0));
  frost->SetParent(bone);
  // The effect is tied to the bone twice, as its child and in the part's list. The list is what
  // the part can work from to hand it back; a plain child would go down with the bone and fail the
  // ASSERT below.
  part->effects.push_back(frost);
  Destroy(bone);
  // The frame lets the destruction run its course before the effect is looked at.
  Step();
  ASSERT_TRUE(frost);
  EXPECT_FALSE(frost->IsActiveInHierarchy());
  EXPECT_FALSE(GamePoolManager::instance->IsSpawned(frost));
  // The pool hands the same object out again.
  EXPECT_EQ(GamePoolManager::instance->Spawn("Effects/Frost", Vector3(0), Quaternion(1, 0, 0, 0)), frost);
}

}  // namespace
}  // namespace drevomil
