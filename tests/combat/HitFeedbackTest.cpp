// Damage numbers, bound effects and the tap surface.
#include <gtest/gtest.h>

#include "combat/EffectHandler.h"
#include "combat/HitEnemyNumberHandler.h"
#include "combat/HurtRenderer.h"
#include "combat/TouchJoystickParent.h"
#include "core/GameEventManager.h"
#include "engine/widgets/Text.h"
#include "support/combat/CombatTest.h"

namespace drevomil {
namespace {

// Builds the JSON of one digit prefab. A number style needs a sprite for each digit 0 to 9, so the
// loop repeats one sprite ten times and puts a comma before each entry but the first. The colour
// is the one thing that differs between styles.
std::string Digit(const char* color) {
  std::string numbers;
  for (int i = 0; i < 10; ++i) numbers += std::string(i ? ", " : "") + "\"Art/Fx/Glow\"";
  return std::string(
             R"({"components": {"SpriteRenderer": {"sprite": "Art/Fx/Glow", "size": 0.5, "color": ")") +
         color + R"("}, "SpriteNumber": {"signs": ["Art/Fx/Star"], "numbers": [)" + numbers + "]}}}";
}

class HitFeedbackTest : public CombatTest {
 protected:
  // The digit prefabs and the plate are written before the renderer is built, because its JSON
  // refers to them by path.
  void OnLaunch() override {
    CombatTest::OnLaunch();
    WriteContent("Digits/Small.json", Digit("#ffffff"));
    WriteContent("Digits/Medium.json", Digit("#e2b04a"));
    WriteContent("Digits/Large.json", Digit("#c8402e"));
    WriteContent("Digits/Plate.json", R"({"components": {}})");
    tip =
        Build(
            R"({"components": {"HurtRenderer": {"numberStyles": ["Digits/Small", "Digits/Medium", "Digits/Large"],
                                                    "numberBg": "Digits/Plate"}}})")
            ->GetComponent<HurtRenderer>();
  }

  // The first piece of the row carries the name of the prefab it came from, such as Small for
  // Digits/Small, which tells the style that was chosen.
  std::string Style() const { return tip->Numbers().front()->Object().Name(); }

  Ref<HurtRenderer> tip;
};

TEST_F(HitFeedbackTest, TheSizeOfANumberFollowsTheDamage) {
  // The values sit on both sides of each limit: 30 is the last small number, 31 the first medium,
  // 80 the last medium and 81 the first large.
  const std::pair<int, const char*> cases[] = {
      {0, "Small"}, {30, "Small"}, {31, "Medium"}, {80, "Medium"}, {81, "Large"}};
  for (const auto& [damage, style] : cases) {
    tip->DrawHurtNumber(damage);
    EXPECT_EQ(Style(), style) << damage;
    // The row is one sign plus the digits, so 0 gives 2 pieces and 81 gives 3.
    EXPECT_EQ(tip->Numbers().size(), std::to_string(damage).size() + 1) << damage;
    // The plate may not exist before the first large number, so the pointer is tested before it is
    // asked whether it is active.
    EXPECT_EQ(tip->Background() && tip->Background()->IsActiveSelf(), damage > 80) << damage;
  }
}

TEST_F(HitFeedbackTest, DigitsAreSpacedByTheirOwnWidthNotTheirReach) {
  // Tall and narrow, and drawn at twice its size: its diagonal is far wider than it is.
  WriteContent("Digits/Tall.json",
               R"({"scale": [2, 2, 2], "components": {"SpriteRenderer": {"sprite": "Art/Fx/Glow",
      "size": [0.25, 1], "facing": "Camera"}, "SpriteNumber": {"signs": ["Art/Fx/Star"], "numbers": ["Art/Fx/Glow"]}}})");
  // All three styles name the same prefab, so the measured width does not depend on which style
  // the damage picks.
  tip =
      Build(
          R"({"components": {"HurtRenderer": {"numberStyles": ["Digits/Tall", "Digits/Tall", "Digits/Tall"]}}})")
          ->GetComponent<HurtRenderer>();
  tip->DrawHurtNumber(0);
  ASSERT_EQ(tip->Numbers().size(), 2u);
  // The sprite is 0.25 wide and drawn at scale 2, so its width is 0.5. Its diagonal would be about
  // 2.06, and spacing by that would pull the digits far apart.
  EXPECT_NEAR(tip->Numbers()[0]->Width(), 0.5f, 1e-5f);
  const Vector3 step = tip->Numbers()[1]->Object().Position() - tip->Numbers()[0]->Object().Position();
  // Neighbours overlap slightly: the step is 0.8 of the width, here 0.4.
  EXPECT_NEAR(step.x, 0.8f * 0.5f, 1e-5f);
}

TEST_F(HitFeedbackTest, ARedrawReturnsTheOldDigitsAndReusesThePlate) {
  tip->DrawHurtNumber(4567);
  const Ref<SceneObject> plate = tip->Background();
  // The row is copied, because the next draw refills the renderer's own list and the old pieces
  // would be lost to the test.
  const std::vector<Ref<SpriteNumber>> old = tip->Numbers();
  tip->DrawHurtNumber(123);
  EXPECT_EQ(tip->Numbers().size(), 4u);
  int returned = 0;
  for (const auto& digit : old) returned += !digit->Object().IsActiveSelf() ? 1 : 0;
  // The old row has 5 pieces and the new one 4. Pieces may be taken straight back for the new row,
  // so all that is certain is that at least one old piece is left inactive.
  EXPECT_GE(returned, 1);
  tip->DrawHurtNumber(999);
  EXPECT_EQ(tip->Background().Get(), plate.Get());
  // The row grows along x from the tip.
  const auto& digits = tip->Numbers();
  for (std::size_t i = 1; i < digits.size(); ++i) {
    EXPECT_GT(digits[i]->Object().Position().x, digits[i - 1]->Object().Position().x);
  }
}

TEST_F(HitFeedbackTest, ANegativeNumberIsRefusedAndLeavesNoEarlierDigits) {
  // A large number is drawn first, so that both digits and a plate are there to be cleared.
  tip->DrawHurtNumber(500);
  const std::vector<Ref<SpriteNumber>> old = tip->Numbers();
  // The call goes straight to RenderNumber, because DrawHurtNumber turns a negative value into
  // zero and would never reach the refusal.
  tip->RenderNumber(-1, 0);
  ExpectError("negative");
  EXPECT_TRUE(tip->Numbers().empty());
  for (const auto& digit : old) EXPECT_FALSE(digit->Object().IsActiveSelf());
  EXPECT_FALSE(tip->Background()->IsActiveSelf());
}

TEST_F(HitFeedbackTest, ANegativeHitIsDrawnAsZero) {
  tip->DrawHurtNumber(-7);
  EXPECT_EQ(Style(), "Small");
  // The two pieces are the sign and a single 0; the minus and the 7 are gone.
  EXPECT_EQ(tip->Numbers().size(), 2u);
}

TEST_F(HitFeedbackTest, AnAttachedEffectFollowsItsPointAndGoesWhenThePointDoes) {
  WriteContent("Effects/Follower.json",
               R"({"components": {"EffectHandler": {"Attach": true, "Delay": 0.1}}})");
  Ref<SceneObject> point = SceneObject::Create("Point");
  point->SetPosition(Vector3(2, 0, 2));
  Ref<SceneObject> effect = world->SpawnEffect(Prefab::Load("Effects/Follower"), kZero, kNoRotation, 0);
  // Binding the effect starts its delay of 0.1, during which it is hidden; the 0.2 that follows is
  // enough to bring it up.
  effect->GetComponent<EffectHandler>()->Init(point);
  EXPECT_FALSE(effect->IsActiveSelf());
  Advance(0.2f);
  ASSERT_TRUE(effect->IsActiveSelf());
  point->SetPosition(Vector3(5, 0, 5));
  Step();
  // The effect was spawned at the origin, so matching the point exactly after one frame means that
  // it is carried along and not just placed once.
  EXPECT_EQ(effect->Position(), Vector3(5, 0, 5));
  point->SetActive(false);
  Step();
  EXPECT_FALSE(effect->IsActiveSelf());
}

TEST_F(HitFeedbackTest, ATextNumberPopsShrinksAndGoesBackToThePool) {
  WriteContent("Effects/TextNumber.json",
               R"({"components": {"Text": {}, "HitEnemyNumberHandler": {"text": "#"}}})");
  Ref<SceneObject> number = world->SpawnEffect(Prefab::Load("Effects/TextNumber"), kZero, kNoRotation, 0);
  Ref<HitEnemyNumberHandler> handler = number->GetComponent<HitEnemyNumberHandler>();
  // The value is rounded, not cut off, so 41.6 reads 42. The true flag selects the head kill font
  // size.
  handler->Show(41.6f, true);
  EXPECT_EQ(handler->text->GetText(), "42");
  EXPECT_EQ(handler->text->fontSize, HitEnemyNumberHandler::kHeadKillFontSize);
  Advance(0.1f);
  EXPECT_GT(number->LocalScale().x, 1.2f);
  Advance(0.7f);
  EXPECT_FALSE(number->IsActiveSelf());
  // The scale must be back to one when the object is returned, or the next number taken from the
  // pool would start at the size this one ended with.
  EXPECT_EQ(number->LocalScale(), kOne);
}

TEST_F(HitFeedbackTest, ATapRaisesItsScreenPointButADragDoesNot) {
  Ref<TouchAim> aim = Make<TouchAim>();
  std::vector<Vector2> taps;
  GameEventManager::AddEventListener(GameEvents::PressRelease, [&](Vector2 point) { taps.push_back(point); });
  aim->OnPointerUp(PointerEvent{.position = {10, 20}});
  // The two events have different positions, so the one stored point also shows which of them got
  // through.
  aim->OnPointerUp(PointerEvent{.position = {30, 40}, .dragging = true});
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0], Vector2(10, 20));
}

}  // namespace
}  // namespace drevomil
