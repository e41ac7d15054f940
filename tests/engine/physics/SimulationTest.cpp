/*
 * Runs bodies, joints, materials and contacts through the whole engine: scene objects are built
 * from JSON, time is advanced, and the resulting poses, velocities and events are read back. The
 * fixture supplies a ground whose top is at y = 0 and balls of radius 0.5, from which many of the
 * expected heights follow. Contacts are observed through a listener component that records them in
 * order and can change the scene from inside the call. Tolerances leave room for the solver, while
 * values that must not change at all are compared exactly.
 */
#include <functional>

#include "engine/Time.h"
#include "engine/assets/ContentError.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/engine/EngineTest.h"

namespace drevomil {
namespace {

/// Writes down what it hears, and may act on it.
class ContactLog : public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override { Hear("trigger " + other.Object().Name(), other); }
  // The normal is stored before Hear, because the reaction run there may destroy the objects
  // involved.
  void OnCollisionEnter(const Collision& collision) override {
    normals.push_back(collision.normal);
    Hear("collision " + collision.collider->Object().Name(), *collision.collider);
  }

  std::vector<std::string> heard;
  std::vector<Vector3> normals;
  // Left empty, the log only records. When set, it is called for both triggers and collisions,
  // with the other side's collider.
  std::function<void(Collider&)> react;

 private:
  // The line is recorded before the reaction runs, so a call that destroys or hides something is
  // still counted. Nothing is touched after the reaction, which may take away the object that
  // carries this log.
  void Hear(std::string line, Collider& other) {
    heard.push_back(std::move(line));
    if (react) react(other);
  }
};

class PhysicsSimulation : public EngineTest {
 protected:
  // The box is 1 high and centred at -0.5, which puts its top at y = 0.
  Ref<BoxCollider> Ground(const std::string& layer = "Ground") {
    return Build(R"({"layer": ")" + layer +
                 R"(", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [20, 1, 20]}}})")
        ->GetComponent<BoxCollider>();
  }
  // The extra text is pasted straight after the mass, inside the Rigidbody's braces, so it must
  // start with a comma and hold only fields of that component. An empty text leaves the body with
  // its other defaults.
  Ref<Rigidbody> Ball(const Vector3& position, const std::string& extra = "") {
    const Ref<SceneObject> ball =
        Build(R"({"layer": "Objects", "components": {"SphereCollider": {"radius": 0.5},
                                           "Rigidbody": {"mass": 2)" +
              extra + "}}}");
    // The object is moved after it is built, so each test that uses a ball also depends on the
    // body taking its place from the object.
    ball->SetPosition(position);
    ball->SetName("Ball");
    return ball->GetComponent<Rigidbody>();
  }
};

TEST_F(PhysicsSimulation, ABodyFallsOntoABoxAndComesToRest) {
  Ground();
  const Ref<Rigidbody> ball = Ball({0, 5, 0});
  const Ref<Rigidbody> crate = Build(R"({"layer": "Objects", "position": [3, 2, 0], "rotation": [0, 30, 0],
      "components": {"BoxCollider": {"size": [1, 0.5, 2]}, "Rigidbody": {}}})")
                                   ->GetComponent<Rigidbody>();
  Advance(0.5f);
  EXPECT_LT(ball->Velocity().y, -3);
  EXPECT_LT(ball->Object().Position().y, 5);
  // An assertion, since the resting heights below mean nothing while the bodies still move.
  ASSERT_TRUE(AdvanceUntil([&] { return ball->IsSleeping() && crate->IsSleeping(); }, 8));
  // At rest a centre lies half its height above the ground: 0.5 for the ball, 0.25 for the crate
  // that is 0.5 high. The ball's top is then at 1, so the ray from y = 5 travels 4.
  EXPECT_NEAR(ball->Object().Position().y, 0.5f, 0.03f);
  EXPECT_NEAR(ball->Object().Position().x, 0, 0.01f);
  EXPECT_NEAR(crate->Object().Position().y, 0.25f, 0.03f);
  EXPECT_NEAR(Angle(crate->Object().Up(), kUp), 0, 1);
  EXPECT_LT(Length(ball->Velocity()), 0.1f);
  // Queries see the body where it came to rest.
  EXPECT_NEAR(Physics::Raycast({0, 5, 0}, -kUp).distance, 4, 0.03f);
}

TEST_F(PhysicsSimulation, ABodyAtRestWakesWhenWhatHoldsItMovesOrGoes) {
  const Ref<BoxCollider> ground = Ground();
  const Ref<BoxCollider> shelf = Build(R"({"layer": "Ground", "position": [5, 1, 0],
      "components": {"BoxCollider": {"size": [2, 0.2, 2]}}})")
                                     ->GetComponent<BoxCollider>();
  // The shelf's top is at 1 + 0.1 = 1.1, so a ball centred at 1.6 starts out just resting on it.
  const Ref<Rigidbody> onShelf = Ball({5, 1.6f, 0});
  const Ref<Rigidbody> onGround = Ball({0, 0.5f, 0});
  ASSERT_TRUE(AdvanceUntil([&] { return onShelf->IsSleeping() && onGround->IsSleeping(); }, 8));
  // Only the shelf is moved and the ball is left alone, so the waking has to come from the loss of
  // support. The top sinks to 0.6 and the ball should settle at 1.1.
  shelf->Object().Translate({0, -0.5f, 0});
  Step(2);
  EXPECT_FALSE(onShelf->IsSleeping());
  ASSERT_TRUE(AdvanceUntil([&] { return onShelf->IsSleeping(); }, 8));
  EXPECT_NEAR(onShelf->Object().Position().y, 1.1f, 0.03f);
  // Here the support disappears altogether, and a body left asleep would hang in the air.
  Destroy(&ground->Object());
  Advance(1);
  EXPECT_LT(onGround->Object().Position().y, -1);
}

TEST_F(PhysicsSimulation, MaterialsMakeSurfacesBounce) {
  WriteContent("Materials/Rubber.json", R"({"friction": 0.4, "bounciness": 1})");
  Ground()->SetMaterial(Resources::Load<PhysicsMaterial>("Materials/Rubber"));
  const Ref<Rigidbody> ball = Ball({0, 3, 0});
  ball->GetComponent<Collider>()->SetMaterial(Resources::Load<PhysicsMaterial>("Materials/Rubber"));
  const Ref<Rigidbody> plain = Ball({3, 3, 0});
  float highest = 0;
  float plainHighest = 0;
  // The heights are measured only after the first fall. Counted from the start, the drop height of
  // 3 would satisfy the rubber check by itself and break the upper bound for the plain ball.
  Advance(0.8f);
  for (int i = 0; i < 60; ++i) {
    Step();
    highest = std::max(highest, ball->Object().Position().y);
    plainHighest = std::max(plainHighest, plain->Object().Position().y);
  }
  // Rubber on rubber gives back nearly all; rubber on a plain ball, the mean of the two, about a quarter.
  EXPECT_GT(highest, 2.4f);
  // The centre falls 2.5, from 3 to 0.5. A mean bounciness of 0.5 returns half the speed and so a
  // quarter of the height: 0.5 + 0.625 is about 1.1, between the two bounds.
  EXPECT_GT(plainHighest, 0.8f);
  EXPECT_LT(plainHighest, 1.5f);

  WriteContent("Materials/Bad.json", R"({"friction": 0.4, "grip": 1})");
  EXPECT_THROW(Resources::Load<PhysicsMaterial>("Materials/Bad"), ContentError);
}

TEST_F(PhysicsSimulation, AKinematicBodyIsMovedOnlyByItsObject) {
  const Ref<Rigidbody> ball = Ball({0, 5, 0}, R"(, "isKinematic": true)");
  // The impulse must be dropped, not saved up. On a mass of 2 it would give a speed of 50 upward,
  // and the ball could not fall below 4 once it is made dynamic.
  ball->AddForce({0, 100, 0}, ForceMode::Impulse);
  Advance(0.5f);
  EXPECT_EQ(ball->Object().Position(), Vector3(0, 5, 0));
  EXPECT_EQ(ball->Velocity(), kZero);
  ball->SetKinematic(false);
  Advance(0.5f);
  EXPECT_LT(ball->Object().Position().y, 4);
  ball->SetKinematic(true);
  // Checked before any step: the switch itself has to clear the speed gained in falling.
  EXPECT_EQ(ball->Velocity(), kZero);
  const Vector3 stopped = ball->Object().Position();
  Advance(0.5f);
  EXPECT_EQ(ball->Object().Position(), stopped);
}

TEST_F(PhysicsSimulation, ForcesTurnIntoVelocityByTheirMode) {
  // A push of 10 for one step gives 10 / 2 * 0.02 = 0.1 as a force, 10 * 0.02 = 0.2 as an
  // acceleration, 10 / 2 = 5 as an impulse and 10 as a change of velocity. Only the first two
  // depend on the step, and only force and impulse on the mass.
  struct Case {
    ForceMode mode;
    float expected;
  };
  // A mass of 2 and a step of 0.02 s.
  const Case cases[] = {{ForceMode::Force, 0.1f},
                        {ForceMode::Acceleration, 0.2f},
                        {ForceMode::Impulse, 5},
                        {ForceMode::VelocityChange, 10}};
  for (const Case& c : cases) {
    // Gravity and drag are off so that the push alone changes the velocity. The mode's number
    // spaces the balls out along x.
    const Ref<Rigidbody> ball =
        Ball({static_cast<float>(c.mode) * 3, 0, 0}, R"(, "useGravity": false, "drag": 0)");
    ball->AddForce({10, 0, 0}, c.mode);
    engine->Step(Time::kFixedStep);
    EXPECT_NEAR(ball->Velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
    Destroy(&ball->Object());
  }
  const Ref<Rigidbody> spinner = Ball({0, 0, 0}, R"(, "useGravity": false, "angularDrag": 0)");
  spinner->AddTorque({0, 3, 0}, ForceMode::VelocityChange);
  // The point lies one unit to the left of the centre, so a push along +z gives (-1, 0, 0) x (0,
  // 0, 1) = (0, 1, 0), a turn in the same sense as the torque above. The spin therefore ends above
  // 3, and the impulse also moves the mass of 2 at 0.5.
  spinner->AddForceAtPosition({0, 0, 1}, {-1, 0, 0}, ForceMode::Impulse);
  engine->Step(Time::kFixedStep);
  EXPECT_NEAR(spinner->AngularVelocity().x, 0, 1e-4f);
  EXPECT_GT(spinner->AngularVelocity().y, 3);
  EXPECT_NEAR(spinner->Velocity().z, 0.5f, 1e-4f);
}

TEST_F(PhysicsSimulation, TheLayerTableAndIgnoredPairsLetBodiesPassThrough) {
  const Ref<BoxCollider> ground = Ground();
  const Ref<Rigidbody> ghost = Ball({-2, 1, 0});
  // The layer changes after the body is built, so the one that counts is the object's present
  // layer.
  ghost->Object().SetLayer(LayerTable::NameToLayer("Character"));
  const Ref<Rigidbody> ignored = Ball({2, 1, 0});
  // The exception holds for this pair alone: the lander, a ball like this one, must still come to
  // rest on the same ground.
  ignored->GetComponent<SphereCollider>()->IgnoreCollision(*ground);
  const Ref<Rigidbody> lander = Ball({0, 1, 0});
  Advance(1);
  EXPECT_LT(ghost->Object().Position().y, -1);
  EXPECT_LT(ignored->Object().Position().y, -1);
  EXPECT_NEAR(lander->Object().Position().y, 0.5f, 0.03f);
  // Undoing it while the body lies in the ground's way lets it meet the ground again.
  ignored->Object().SetPosition({2, 1, 0});
  // The ball has been falling for a second; without this it might enter the second drop at that
  // speed.
  ignored->SetVelocity(kZero);
  ignored->GetComponent<SphereCollider>()->IgnoreCollision(*ground, false);
  Advance(1);
  EXPECT_NEAR(ignored->Object().Position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsSimulation, AJointDrivesALimbTowardItsTarget) {
  // A forearm hangs from a fixed elbow, free to turn, and is driven to turn 60 degrees about the joint's
  // axis.
  const Ref<SceneObject> arm = Build(R"({"layer": "BodyPart", "position": [0, 2, 0],
      "components": {"CapsuleCollider": {"radius": 0.1, "height": 1}, "Rigidbody": {"useGravity": false},
        "ConfigurableJoint": {"anchor": [0, 0.5, 0], "axis": [0, 0, 1], "secondaryAxis": [0, 1, 0],
          "xMotion": "Locked", "yMotion": "Locked", "zMotion": "Locked", "rotationDriveMode": "Slerp",
          "slerpDrive": {"positionSpring": 40, "positionDamper": 4}}}})");
  const Ref<ConfigurableJoint> joint = arm->GetComponent<ConfigurableJoint>();
  const Quaternion rest = arm->Rotation();
  // Kept as a world point before anything moves: the limb's centre at y = 2 plus the anchor's 0.5,
  // so 2.5.
  const Vector3 elbow = arm->TransformPoint(joint->anchor);
  joint->targetRotation = AngleAxis(60, kRight);
  Advance(4);
  const Quaternion space = joint->JointSpace();
  // The target is written in joint space, and the two space factors carry it into the limb's own
  // frame at rest. It enters inverted, so a target of +60 turns the limb by -60 about the axis
  // that x becomes there.
  const Quaternion expected = rest * space * Inverse(joint->targetRotation) * Inverse(space);
  EXPECT_LT(Angle(arm->Rotation(), expected), 3);
  // Guards against a limb that never moved, and the next check against one that turned but slipped
  // off its elbow.
  EXPECT_GT(Angle(arm->Rotation(), rest), 50);
  EXPECT_LT(Distance(arm->TransformPoint(joint->anchor), elbow), 0.02f);

  // Back to its rest pose when the target is none, though the joint was moved on the limb meanwhile.
  joint->anchor = {0, 0.45f, 0};
  // The joint meets its new anchor while the limb is still turned. Its rest must remain the pose
  // it started in; taking the present pose as rest would leave the limb about 60 degrees off.
  Step(2);
  joint->targetRotation = kNoRotation;
  Advance(4);
  EXPECT_LT(Angle(arm->Rotation(), rest), 3);
}

TEST_F(PhysicsSimulation, AJointHoldsItsLockedAndLimitedTurns) {
  const Ref<SceneObject> limb = Build(R"({"layer": "BodyPart", "position": [0, 2, 0],
      "components": {"BoxCollider": {"size": [0.2, 1, 0.2]}, "Rigidbody": {"useGravity": false},
        "ConfigurableJoint": {"anchor": [0, 0.5, 0], "xMotion": "Locked", "yMotion": "Locked", "zMotion": "Locked",
          "angularXMotion": "Limited", "lowAngularXLimit": -20, "highAngularXLimit": 20,
          "angularYMotion": "Locked", "angularZMotion": "Locked"}}})");
  const Ref<Rigidbody> body = limb->GetComponent<Rigidbody>();
  Step();
  for (int i = 0; i < 100; ++i) {
    // The torque is given anew before each step. Its x part keeps pressing the limb against the 20
    // degree stop, while its y part tries an axis that is locked.
    body->AddTorque({5, 5, 0});
    Step();
  }
  // Only about the joint's x axis, which is the object's x, and no further than the limit.
  const Vector3 turned = limb->Up();
  // A turn about x alone tips the up vector within the y-z plane, so any x in it betrays a turn
  // about another axis.
  EXPECT_NEAR(turned.x, 0, 0.02f);
  EXPECT_NEAR(Angle(turned, kUp), 20, 2);
  EXPECT_LT(Distance(limb->TransformPoint({0, 0.5f, 0}), Vector3(0, 2.5f, 0)), 0.02f);
}

TEST_F(PhysicsSimulation, ProjectionPutsATornLimbBack) {
  // The two limbs differ only in their place and in the projection mode, which is pasted into the
  // open string at the end of the JSON; the last piece closes the quote and the braces.
  const auto limb = [&](float x, const char* projection) {
    std::string json = R"({"layer": "BodyPart", "position": [0, 2, 0],
        "components": {"BoxCollider": {"size": [0.2, 1, 0.2]}, "Rigidbody": {"useGravity": false},
          "ConfigurableJoint": {"anchor": [0, 0.5, 0], "xMotion": "Locked", "yMotion": "Locked", "zMotion": "Locked",
            "projectionMode": ")";
    const Ref<SceneObject> object = Build(json + projection + R"("}}})");
    object->SetPosition({x, 2, 0});
    return object;
  };
  const Ref<SceneObject> projected = limb(0, "PositionAndRotation");
  const Ref<SceneObject> loose = limb(5, "None");
  Step(2);
  projected->Translate({3, 0, 0});
  loose->Translate({3, 0, 0});
  // A single step, because with more time the loose joint might pull its limb home as well and the
  // difference would be lost.
  engine->Step(Time::kFixedStep);
  EXPECT_LT(Distance(projected->TransformPoint({0, 0.5f, 0}), Vector3(0, 2.5f, 0)), 0.1f);
  EXPECT_GT(Distance(loose->TransformPoint({0, 0.5f, 0}), Vector3(5, 2.5f, 0)), 0.5f);
}

TEST_F(PhysicsSimulation, JoinedBodiesHangTogether) {
  // A kinematic shoulder holds an upper arm, which holds a forearm; each joint sits where the two overlap.
  const char* limb = R"({"layer": "BodyPart", "position": [0, %, 0],
      "components": {"CapsuleCollider": {"radius": 0.2, "height": 1.2}, "Rigidbody": {"isKinematic": $},
        "ConfigurableJoint": {"anchor": [0, 0.5, 0], "xMotion": "Locked", "yMotion": "Locked", "zMotion": "Locked"}}})";
  const auto make = [&](float height, bool kinematic) {
    std::string json = limb;
    // The template holds each mark once, and only the first one found is replaced. A height of 3
    // becomes 3.000000, which is still a valid JSON number.
    json.replace(json.find('%'), 1, std::to_string(height));
    json.replace(json.find('$'), 1, kinematic ? "true" : "false");
    return Build(json);
  };
  // The centres are one unit apart and each anchor is 0.5 above its own, so the joints sit at 2.5
  // and 1.5. Capsules 1.2 high reach 0.6 each way and overlap their neighbours by 0.2.
  const Ref<SceneObject> shoulder = make(3, true);
  const Ref<SceneObject> upper = make(2, false);
  const Ref<SceneObject> fore = make(1, false);
  upper->GetComponent<ConfigurableJoint>()->connectedBody = shoulder->GetComponent<Rigidbody>();
  fore->GetComponent<ConfigurableJoint>()->connectedBody = upper->GetComponent<Rigidbody>();
  // A push sets the chain swinging; the joints keep it whole.
  fore->GetComponent<Rigidbody>()->AddForce({3, 0, 1}, ForceMode::VelocityChange);
  Advance(3);
  EXPECT_LT(Distance(upper->TransformPoint({0, 0.5f, 0}), Vector3(0, 2.5f, 0)), 0.05f);
  EXPECT_LT(Distance(fore->TransformPoint({0, 0.5f, 0}), upper->TransformPoint({0, -0.5f, 0})), 0.05f);
  // Shows that the chain did swing; one that stood frozen would pass both distance checks.
  EXPECT_GT(Angle(fore->Up(), kUp), 1);
}

TEST_F(PhysicsSimulation, MovingABodysObjectPutsTheBodyThere) {
  Ground();
  const Ref<Rigidbody> ball = Ball({0, 0.5f, 0});
  Advance(0.5f);
  ball->Object().SetPosition({5, 3, 0});
  Step();
  // The new place has to reach the body, or the step would write the body's old pose back over it.
  // One step of falling costs far less than the 0.1 allowed in height.
  EXPECT_NEAR(ball->Object().Position().x, 5, 1e-4f);
  EXPECT_GT(ball->Object().Position().y, 2.9f);
}

TEST_F(PhysicsSimulation, ContactsAreHeardOnceWhenTheyBegin) {
  const Ref<BoxCollider> ground = Ground();
  ground->Object().SetName("Ground");
  // The ground has no Rigidbody, yet its object hears of the collision too.
  const Ref<ContactLog> groundLog = ground->Object().AddComponent<ContactLog>();
  const Ref<SceneObject> zone = Build(R"({"layer": "Zone", "position": [0, 3, 0],
      "components": {"BoxCollider": {"size": [4, 1, 4], "isTrigger": true}}})");
  zone->SetName("Zone");
  const Ref<ContactLog> zoneLog = zone->AddComponent<ContactLog>();
  // The ball's collider sits on a child, and the body's object hears for it.
  const Ref<SceneObject> ball = Build(R"({"layer": "BodyPart", "position": [0, 6, 0],
      "components": {"Rigidbody": {}},
      "children": [{"name": "Skin", "layer": "BodyPart", "components": {"SphereCollider": {"radius": 0.5}}}]})");
  ball->SetName("Ball");
  const Ref<ContactLog> ballLog = ball->AddComponent<ContactLog>();
  ASSERT_TRUE(AdvanceUntil([&] { return ball->GetComponent<Rigidbody>()->IsSleeping(); }, 6));
  // The ball falls right through the zone, which spans y from 2.5 to 3.5, and is heard once, not
  // at each step inside. The name is that of the child that carries the collider, while the ball's
  // own log names the other side.
  EXPECT_EQ(zoneLog->heard, std::vector<std::string>{"trigger Skin"});
  EXPECT_EQ(ballLog->heard, (std::vector<std::string>{"trigger Zone", "collision Ground"}));
  EXPECT_EQ(groundLog->heard, std::vector<std::string>{"collision Skin"});
  // Each listener gets the normal pointing toward itself: up for the ball, down for the ground.
  EXPECT_NEAR(ballLog->normals.at(0).y, 1, 1e-3f);
  EXPECT_NEAR(groundLog->normals.at(0).y, -1, 1e-3f);

  // A collider that comes back begins anew; one on a layer that meets nothing is not heard of.
  ball->SetActive(false);
  ball->SetActive(true);
  // The ball is still lying on the ground, so the second entry can come only from its having been
  // switched off and on.
  Step();
  EXPECT_EQ(groundLog->heard.size(), 2u);
  zone->SetLayer(LayerTable::NameToLayer("UI"));
  ball->SetPosition({0, 3, 0});
  Step(2);
  // The ball now sits in the middle of the zone, so only the zone's new layer keeps the count at
  // 1.
  EXPECT_EQ(zoneLog->heard.size(), 1u);
}

TEST_F(PhysicsSimulation, TriggersNeedNoBody) {
  const Ref<SceneObject> zone = Build(R"({"layer": "Zone",
      "components": {"SphereCollider": {"radius": 1, "isTrigger": true}}})");
  const Ref<ContactLog> zoneLog = zone->AddComponent<ContactLog>();
  const Ref<SceneObject> bone = Build(R"({"layer": "BodyPart", "position": [5, 0, 0],
      "components": {"CapsuleCollider": {}}})");
  bone->SetName("Bone");
  Step(2);
  EXPECT_TRUE(zoneLog->heard.empty());
  // At 1.2 the bone's centre is still 0.2 outside the zone's radius of 1, so it is the bone's
  // thickness that makes them meet.
  bone->SetPosition({1.2f, 0, 0});
  Step(2);
  EXPECT_EQ(zoneLog->heard, std::vector<std::string>{"trigger Bone"});
}

TEST_F(PhysicsSimulation, AListenerMayDestroyOrSwitchOffFromInsideACall) {
  Ground();
  std::vector<Ref<Rigidbody>> balls;
  // The balls start just touching the ground, so contacts begin at once, and 2 units apart they
  // cannot touch one another.
  for (int i = 0; i < 4; ++i) balls.push_back(Ball({i * 2.f, 0.5f, 0}));
  // The first destroys the ball, the second the ground's object, and a third switches off the ball first.
  const Ref<ContactLog> destroyer = balls[0]->Object().AddComponent<ContactLog>();
  destroyer->react = [&](Collider&) { Destroy(&balls[0]->Object()); };
  const Ref<ContactLog> wrecker = balls[1]->Object().AddComponent<ContactLog>();
  wrecker->react = [](Collider& other) { Destroy(&other.Object()); };
  const Ref<ContactLog> hider = balls[2]->Object().AddComponent<ContactLog>();
  // Added after the hider on the same object. By the time its turn comes the object is switched
  // off, so it must hear nothing.
  const Ref<ContactLog> late = balls[2]->Object().AddComponent<ContactLog>();
  hider->react = [&](Collider&) { balls[2]->Object().SetActive(false); };
  Step(3);
  // The reference itself turns false once its object is destroyed.
  EXPECT_FALSE(balls[0]);
  // This ball and the next one each hear the ground once, although one of the calls destroys the
  // ground's object and the other hides its own ball.
  EXPECT_EQ(wrecker->heard.size(), 1u);
  EXPECT_EQ(hider->heard.size(), 1u);
  EXPECT_TRUE(late->heard.empty());
  // With the ground gone, what is left falls.
  Advance(1);
  EXPECT_LT(balls[3]->Object().Position().y, -1);
}

TEST_F(PhysicsSimulation, NothingMovesWhileTimeStandsStill) {
  const Ref<Rigidbody> ball = Ball({0, 5, 0});
  Time::SetScale(0);
  // There is no ground here, so any simulated time at all would lower the ball and fail the exact
  // comparison.
  Advance(1);
  EXPECT_EQ(ball->Object().Position(), Vector3(0, 5, 0));
}

TEST_F(PhysicsSimulation, BadBodiesAndJointsAreRefused) {
  EXPECT_THROW(Build(R"({"components": {"Rigidbody": {"mass": 0}}})"), ContentError);
  EXPECT_THROW(Build(R"({"components": {"SphereCollider": {"radius": -1}}})"), ContentError);
  // A joint needs a Rigidbody on its object. The next case supplies one, so that there only the
  // unknown motion name is left to refuse.
  EXPECT_THROW(Build(R"({"components": {"ConfigurableJoint": {}}})"), ContentError);
  EXPECT_THROW(Build(R"({"components": {"Rigidbody": {}, "ConfigurableJoint": {"xMotion": "Stuck"}}})"),
               ContentError);
}

}  // namespace
}  // namespace drevomil
