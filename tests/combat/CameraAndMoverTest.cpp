// The roll shaker, billboards and the batched bullet mover.
#include <gtest/gtest.h>

#include "combat/BulletManager.h"
#include "combat/EasyCameraShaker.h"
#include "combat/FaceToBattleCamera.h"
#include "combat/GameHelperHits.h"
#include "core/EventDispatcher.h"
#include "data/Texts.h"
#include "support/combat/CombatTest.h"

namespace drevomil {
namespace {

// The fixture adds nothing to CombatTest; its own name just groups these tests.
class CameraAndMoverTest : public CombatTest {};

TEST_F(CameraAndMoverTest, TheShakeEventJittersTheRollForItsDuration) {
  // The shaker sits on the rig and the camera on its child, so the roll is read from the local
  // rotation of Eye.
  Ref<SceneObject> rig = Build(
      R"({"components": {"EasyCameraShaker": {}}, "children": [{"name": "Eye", "components": {"Camera": {"main": false}}}]})");
  Ref<EasyCameraShaker> shaker = rig->GetComponent<EasyCameraShaker>();
  EventDispatcher::TriggerEvent(Texts::EventShakeCamera);
  EXPECT_TRUE(shaker->IsShaking());
  Step();
  const float roll = EulerAngles(rig->Find("Eye")->LocalRotation()).z;
  // One frame after the event the roll must already be above zero yet stay under 0.2.
  EXPECT_TRUE(roll > 0 && roll < 0.2f);
  Advance(0.25f);
  EXPECT_FALSE(shaker->IsShaking());
}

TEST_F(CameraAndMoverTest, ABillboardTakesTheBattleCamerasAnglesAlsoWhileSuspended) {
  Ref<SceneObject> board = Build(R"({"components": {"FaceToBattleCamera": {}}})");
  // The suspension is set before the angles change, so the board can pick them up only in a
  // suspended frame.
  world->IsSuspended = true;
  world->BattleEulerAngles = Vector3(40, 30, 0);
  Step();
  const Vector3 angles = EulerAngles(board->Rotation());
  EXPECT_NEAR(angles.x, 40, 1e-3f);
  EXPECT_NEAR(angles.y, 30, 1e-3f);
  world->IsSuspended = false;
}

// A minimal bullet with a fixed speed and heading, so that a change in its position can come only
// from the manager that steps it.
class Mover : public IBullet {
 public:
  explicit Mover(Ref<SceneObject> object) : object_(object) {}
  float Speed() const override { return 6; }
  Vector3 Dir() const override { return kForward; }
  Ref<SceneObject> Transform() const override { return object_; }

 private:
  Ref<SceneObject> object_;
};

TEST_F(CameraAndMoverTest, TheMoverTakesAndDropsMoversLateInTheFrameAndStepsOnlyAlongASurface) {
  Ref<BulletManager> manager = Make<BulletManager>();
  Step();
  ASSERT_TRUE(manager->IsAllocated());
  // A wall ahead of one mover; the other has open ground before it.
  Build(R"({"position": [0, 0.5, 0.5], "components": {"BoxCollider": {"size": [4, 1, 0.2]}}})");
  // The wall spans z 0.4 to 0.6 and x -2 to 2. This mover starts at z 0.35, just short of the near
  // face, while the other stands at x 20, far past the wall's end.
  Mover touching(SceneObject::Create("Touching"));
  Mover open(SceneObject::Create("Open"));
  open.Transform()->SetPosition(Vector3(20, 0.5f, 0));
  touching.Transform()->SetPosition(Vector3(0, 0.5f, 0.35f));
  manager->AddBullet(&touching);
  manager->AddBullet(&open);
  // An added bullet waits for the next frame, so the count stays 0 until Step runs.
  EXPECT_EQ(manager->Count(), 0);
  Step();
  EXPECT_EQ(manager->Count(), 2);
  Step(3);
  EXPECT_GT(touching.Transform()->Position().z, 0.35f);
  EXPECT_EQ(open.Transform()->Position(), Vector3(20, 0.5f, 0));
  manager->RemoveBullet(&touching);
  Step();
  EXPECT_EQ(manager->Count(), 1);
  // Slots stay packed: touching was added first, so its removal leaves open at index 0. An index
  // of -1 marks a bullet that is in no slot.
  EXPECT_EQ(open.ArrayIndex, 0);
  EXPECT_EQ(touching.ArrayIndex, -1);
}

TEST_F(CameraAndMoverTest, BodiesStrikeByTheirArmsAndOnlyActorsAndBarrelsTakeHits) {
  const std::pair<TroopMasterType, TroopPowerType> powers[] = {
      {TroopMasterType::Pistol, TroopPowerType::Light},
      {TroopMasterType::SubmachineGun, TroopPowerType::Light},
      {TroopMasterType::Rifle, TroopPowerType::Middle},
      {TroopMasterType::Shotgun, TroopPowerType::Middle},
      {TroopMasterType::Sniper, TroopPowerType::Heavy},
      {TroopMasterType::RPGLauncher, TroopPowerType::Heavy},
      {TroopMasterType::GrenadeLauncher, TroopPowerType::Heavy},
      {TroopMasterType::Bow, TroopPowerType::None}};
  for (const auto& [type, power] : powers) {
    TroopInfo info;
    info.Type = type;
    // The type is printed as a number on failure, since the loop would otherwise not tell which
    // pair broke.
    EXPECT_EQ(GameHelper::GetTroopPowerType(info), power) << static_cast<int>(type);
  }
  Ref<SceneObject> thing = SceneObject::Create("Thing");
  EXPECT_FALSE(GameHelper::IsDamageable(*thing));
  // The tag alone turns the same bare object into a target; it gains no component in between. The
  // hero passes without being given a tag here.
  thing->SetTag("GasTank");
  EXPECT_TRUE(GameHelper::IsDamageable(*thing));
  EXPECT_TRUE(GameHelper::IsDamageable(hero->Object()));
}

}  // namespace
}  // namespace drevomil
