/*
 * Checks particle systems, lines and trails, mostly by their counts and bounds after simulated
 * time rather than by pixels. Emitter builds an object with one system from JSON fields, Step and
 * Advance move the engine's clock, and ParticleCount or WorldBounds tells what came of it. A
 * system needs a first Step, or a call to Simulate, before its burst exists, so the tests take one
 * before they move the object or read a count.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/ContentError.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "support/engine/GraphicsTest.h"

namespace drevomil {
namespace {

class EffectsTest : public GraphicsTest {
 protected:
  // The base launch comes first; the dot is then written as content, so that the emitters find
  // their sprite when they are built.
  void OnLaunch() override {
    GraphicsTest::OnLaunch();
    WriteContent(
        "Test/Dot.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><rect width="16" height="16" fill="#fff"/></svg>)");
  }
  // The fields follow the sprite and a comma, so a caller passes at least one.
  Ref<ParticleSystem> Emitter(std::string_view fields) {
    return Build(
               fmt::format(R"({{"components": {{"ParticleSystem": {{"sprite": "Test/Dot", {}}}}}}})", fields))
        ->GetComponent<ParticleSystem>();
  }
  /// Where the only particle is.
  static Vector3 Place(const ParticleSystem& system) { return system.WorldBounds().center; }
};

// Compares by distance, so the errors of all three axes together must stay below a thousandth of a
// unit.
MATCHER_P(NearVector, expected, "") { return Distance(arg, expected) < 1e-3f; }

TEST_F(EffectsTest, BurstsAtEachCycleAndEmitsAtItsRateUntilStopped) {
  const Ref<ParticleSystem> once = Emitter(R"("burst": 5, "life": 0.5, "duration": 1)");
  const Ref<ParticleSystem> looping = Emitter(R"("burst": 2, "life": 10, "duration": 1, "loop": true)");
  const Ref<ParticleSystem> flowing = Emitter(R"("rate": 10, "life": 10, "duration": 2, "delay": 1)");
  const Ref<ParticleSystem> capped = Emitter(R"("burst": 50, "maxParticles": 20)");
  Step();
  EXPECT_EQ(once->ParticleCount(), 5);
  EXPECT_EQ(looping->ParticleCount(), 2);
  EXPECT_EQ(flowing->ParticleCount(), 0);
  EXPECT_EQ(capped->ParticleCount(), 20);
  // After about 2.5 seconds the first system's particles, which live for 0.5, are gone and its
  // single cycle is over. The looping one has burst at 0, 1 and 2 seconds, 3 * 2 = 6. The flowing
  // one waited 1 second and emitted for 1.5 at 10 a second, about 15.
  Advance(2.5f);
  EXPECT_EQ(once->ParticleCount(), 0);
  EXPECT_FALSE(once->IsAlive());
  EXPECT_EQ(looping->ParticleCount(), 6);
  EXPECT_NEAR(flowing->ParticleCount(), 15, 1);
  // At about 4.5 seconds the flowing system has used up its 2 seconds of emission and stays at 20,
  // while the looping one has added the bursts at 3 and 4 seconds.
  Advance(2);
  EXPECT_EQ(flowing->ParticleCount(), 20);
  EXPECT_EQ(looping->ParticleCount(), 10);
  // Stop ends the emission but leaves the living particles: with a life of 10 even the oldest is
  // still there 3 seconds later, and so the system still counts as alive.
  looping->Stop();
  Advance(3);
  EXPECT_EQ(looping->ParticleCount(), 10);
  EXPECT_TRUE(looping->IsAlive());
  // Enabling it again starts it afresh.
  looping->SetEnabled(false);
  looping->SetEnabled(true);
  Step();
  EXPECT_EQ(looping->ParticleCount(), 2);
}

TEST_F(EffectsTest, ParticlesFollowTheirFormula) {
  // Straight ahead at 2 units a second.
  const Ref<ParticleSystem> plain =
      Emitter(R"("shape": "Cone", "coneAngle": 0, "burst": 1, "speed": 2, "life": 9)");
  const Ref<ParticleSystem> falling =
      Emitter(R"("shape": "Cone", "coneAngle": 0, "burst": 1, "speed": 2, "gravity": 4, "life": 9)");
  const Ref<ParticleSystem> dragged =
      Emitter(R"("shape": "Cone", "coneAngle": 0, "burst": 1, "speed": 2, "drag": 1, "life": 9)");
  // The turn comes first, since the particle must be born heading along x. Simulating 0 and then 1
  // gives it an age of exactly one second, free of the engine's step length.
  for (const Ref<ParticleSystem>& system : {plain, falling, dragged}) {
    system->Object().SetRotation(Yaw(90));
    system->Simulate(0);
    system->Simulate(1);
  }
  // After one second: 2 * 1 along x; with gravity also a fall of 4 / 2 = 2; with drag 1 the way
  // shrinks to 2 * (1 - 1/e), about 1.26.
  EXPECT_THAT(Place(*plain), NearVector(Vector3(2, 0, 0)));
  EXPECT_THAT(Place(*falling), NearVector(Vector3(2, -2, 0)));
  EXPECT_THAT(Place(*dragged), NearVector(Vector3(2 * (1 - std::exp(-1.f)), 0, 0)));
  // Simulated by hand, it stands still between the calls.
  Advance(1);
  EXPECT_THAT(Place(*plain), NearVector(Vector3(2, 0, 0)));
}

TEST_F(EffectsTest, EmitsForEveryUnitMoved) {
  const Ref<ParticleSystem> trail = Emitter(R"("ratePerUnit": 5, "life": 9, "worldSpace": true)");
  Step();
  // Without a rate or a burst, standing still emits nothing.
  EXPECT_EQ(trail->ParticleCount(), 0);
  for (int i = 0; i < 4; ++i) {
    trail->Object().Translate({0.5f, 0, 0});
    Step();
  }
  // Four moves of 0.5 make 2 units, at 5 particles a unit.
  EXPECT_EQ(trail->ParticleCount(), 10);
  // They are laid along the way, not heaped where the emitter stopped: without the reach of their
  // own size, one unit each way, they span most of the two units.
  EXPECT_GT(trail->WorldBounds().Size().x - 2, 1.5f);
}

TEST_F(EffectsTest, ParticlesLeftBehindStayWhereTheyWereBorn) {
  const Ref<ParticleSystem> carried = Emitter(R"("burst": 1, "life": 9)");
  const Ref<ParticleSystem> left = Emitter(R"("burst": 1, "life": 9, "worldSpace": true)");
  // Both particles must be born at the origin before the emitters move; born afterwards, both
  // would be found at 5 and the two modes would look alike.
  Step();
  for (const Ref<ParticleSystem>& system : {carried, left}) system->Object().SetPosition({5, 0, 0});
  Step();
  EXPECT_THAT(Place(*carried), NearVector(Vector3(5, 0, 0)));
  EXPECT_THAT(Place(*left), NearVector(kZero));
}

TEST_F(EffectsTest, PlayAndStopReachTheSystemsBelow) {
  const Ref<SceneObject> effect =
      Build(R"({"components": {"ParticleSystem": {"sprite": "Test/Dot", "burst": 1, "life": 9}},
      "children": [{"name": "Sparks", "components": {"ParticleSystem": {"sprite": "Test/Dot", "rate": 10, "life": 9}}}]})");
  const Ref<ParticleSystem> top = effect->GetComponent<ParticleSystem>();
  const Ref<ParticleSystem> sparks = effect->Find("Sparks")->GetComponent<ParticleSystem>();
  // Half a second lets the child emit some particles, whose life of 9 outlasts the test. Its count
  // can therefore change through emission or Clear, but not through age.
  Advance(0.5f);
  top->Stop();
  const int emitted = sparks->ParticleCount();
  Advance(0.5f);
  EXPECT_EQ(sparks->ParticleCount(), emitted);
  top->Clear();
  // Counts are not negative, so a sum of zero means that both systems are empty.
  EXPECT_EQ(sparks->ParticleCount() + top->ParticleCount(), 0);
  top->Play();
  Step();
  EXPECT_EQ(top->ParticleCount(), 1);
}

TEST_F(EffectsTest, RefusesImpossibleEmitters) {
  // The last case is a range whose lower end lies above its upper end. The error comes while the
  // object is built, so no emitter is returned.
  for (std::string_view fields :
       {R"("duration": 0)", R"("life": 0)", R"("rate": -1)", R"("speed": [3, 1])"}) {
    EXPECT_THROW(Emitter(fields), ContentError) << fields;
  }
}

TEST_F(EffectsTest, LinesAreBandsOfTheirWidthAndColours) {
  AddCamera();
  Build(R"({"components": {"LineRenderer": {"points": [[-4, 0, 0], [4, 0, 0]], "startWidth": 1, "endWidth": 1,
                                            "colors": ["#ff0000", "#00ff00"]}}})");
  const Picture picture = Capture();
  const Vector2Int middle = kScreen / 2;
  // 30 pixels are about 3.6 units, close to the ends at 4, where about 5 percent of the other
  // colour is mixed in; the tolerance of 0.15 covers that. The sample 10 pixels off lies beyond
  // the half width of 0.5 units.
  EXPECT_TRUE(Near(picture.At(middle.x - 30, middle.y), kRed, 0.15f));
  EXPECT_TRUE(Near(picture.At(middle.x + 30, middle.y), kGreen, 0.15f));
  EXPECT_TRUE(Near(picture.At(middle.x, middle.y + 10), kBlack));
  EXPECT_EQ(Graphics::LastStats().worldDrawCalls, 1);
}

TEST_F(EffectsTest, TrailsFollowTheirObjectAndFade) {
  const Ref<SceneObject> mover =
      Build(R"({"components": {"TrailRenderer": {"time": 0.5, "minVertexDistance": 0.1}}})");
  const Ref<TrailRenderer> trail = mover->GetComponent<TrailRenderer>();
  for (int i = 0; i < 10; ++i) {
    mover->Translate({0.2f, 0, 0});
    Step();
  }
  // Each move of 0.2 exceeds the least distance of 0.1 and adds a point to the one at the start:
  // 11 in all, over 2 units. Half the width at either end adds one whole width to the bounds.
  EXPECT_EQ(trail->PointCount(), 11);
  EXPECT_NEAR(trail->WorldBounds().Size().x, 2 + trail->startWidth, 1e-4f);
  Advance(1);
  // One second is longer than the trail's 0.5, so the old points are gone and a single one
  // remains.
  EXPECT_EQ(trail->PointCount(), 1);
}

}  // namespace
}  // namespace drevomil
