/*
 * Checks the frame delta, vector, feature mask, file and container helpers of GameHelper, together
 * with the layer numbers and masks that the game reads from its layer table. The timing tests step
 * the engine by a chosen frame length and then read the helper, since its answer depends on the
 * latest frame. Values read once a run, such as the target frame rate and the layer table, change
 * only after Relaunch, so tests that alter them relaunch first.
 */
#include "core/GameHelper.h"

#include <gmock/gmock.h>

#include <map>
#include <memory>

#include "core/GameHelperNavigation.h"
#include "core/Layers.h"
#include "core/containers/Collections.h"
#include "engine/Time.h"
#include "engine/assets/ContentError.h"
#include "support/core/CoreTest.h"

namespace drevomil {
namespace {

using testing::ElementsAre;

class GameHelperTest : public CoreTest {
 protected:
  // The step has to come before the reading, because the helper reports on the frame just made.
  float DeltaOfAFrameOf(float seconds) {
    engine->Step(seconds);
    return GameHelper::deltaTime();
  }
};

TEST_F(GameHelperTest, TheFrameDeltaStaysBetweenAQuarterFrameAndThreeFrames) {
  // At 60 frames a second the upper bound is 3 / 60 = 0.05 and the lower one is 1 / 60 / 4 = 1 /
  // 240; 0.02 lies between them and passes unchanged.
  EXPECT_FLOAT_EQ(DeltaOfAFrameOf(1), 0.05f) << "a long stall counts as three frames";
  EXPECT_FLOAT_EQ(DeltaOfAFrameOf(0.001f), 1 / 240.f);
  EXPECT_FLOAT_EQ(DeltaOfAFrameOf(0.02f), 0.02f);
  Time::SetScale(0);
  EXPECT_FLOAT_EQ(DeltaOfAFrameOf(1 / 60.f), 1 / 240.f) << "never 0, even when the game stands still";
}

TEST_F(GameHelperTest, TheDeltaBoundsFollowTheTargetFrameRateReadOnceARun) {
  corePort.targetFrameRate = 30;
  // Without the relaunch the bounds of the earlier rate would still hold. At 30 frames a second
  // the upper one is 3 / 30 = 0.1.
  Relaunch();
  EXPECT_FLOAT_EQ(DeltaOfAFrameOf(1), 0.1f);
  // Set without a relaunch, so the lower bound stays at 1 / 30 / 4 = 1 / 120 instead of moving to
  // 1 / 240.
  corePort.targetFrameRate = 60;
  EXPECT_FLOAT_EQ(DeltaOfAFrameOf(0.001f), 1 / 120.f);
}

TEST_F(GameHelperTest, SmallVectorHelpers) {
  // A single turn is added or taken away: 540 - 360 = 180 and -540 + 360 = -180. Exactly 180 is
  // left as it is, while 190 becomes -170.
  EXPECT_EQ(GameHelper::NormalizeAngle({540, -540, 0}), Vector3(180, -180, 0)) << "one turn at the most";
  EXPECT_EQ(GameHelper::NormalizeAngle({190, -190, 180}), Vector3(-170, 170, 180));
  // (3, 0, 4) has length 5, right at the limit, and is kept. (6, 0, 8) has length 10 and is scaled
  // by 5 / 10, which keeps its direction.
  EXPECT_EQ(GameHelper::ClampByMagnitude({3, 0, 4}, 5), Vector3(3, 0, 4));
  EXPECT_EQ(GameHelper::ClampByMagnitude({6, 0, 8}, 5), Vector3(3, 0, 4));
  EXPECT_TRUE(GameHelper::IsInvaildVector({0, std::numeric_limits<float>::infinity(), 0}));
  EXPECT_EQ(GameHelper::GetColorByString("no colour"), kClear);
  EXPECT_EQ(GameHelper::NodeRayNormal("Chest_Left_Upper_Arm"), Vector3(-1, 0, 0));
  EXPECT_EQ(GameHelper::NodeRayNormal("Hips_Chest"), Vector3(0, -1, 0));
  EXPECT_EQ(GameHelper::NodeRayNormal("Tail"), std::nullopt);
}

// Each value is a bit of its own, so several features fit into one mask.
enum class Feature { Flying = 1, Armoured = 2, Boss = 4 };
struct Troop {
  int FeatureMask = 0;
};
// Carries its mask under another field name than Troop does; IsFeature has to accept both types.
struct Hit {
  int TroopFeatureMask = 0;
};

TEST(IsFeatureTest, AsksWhetherTheMaskSharesABit) {
  // 6 is 2 + 4, so the mask holds Armoured and Boss but not Flying.
  EXPECT_TRUE(GameHelper::IsFeature(Troop{.FeatureMask = 6}, Feature::Boss));
  EXPECT_FALSE(GameHelper::IsFeature(Troop{.FeatureMask = 6}, Feature::Flying));
  EXPECT_TRUE(GameHelper::IsFeature(Hit{.TroopFeatureMask = 3}, Feature::Flying));
  EXPECT_FALSE(GameHelper::IsFeature(Hit{.TroopFeatureMask = 0}, Feature::Armoured));
}

TEST_F(GameHelperTest, ATouchDeltaIsRescaledToTheFrame) {
  engine->Step(0.02f);
  // The delta is scaled by frame time over touch time: 0.02 / 0.01 doubles (10, 4) to (20, 8). A
  // touch time of 0 cannot be divided by, so the delta comes back as given.
  EXPECT_EQ(GameHelper::FixedTouchDelta({10, 4}, 0.01f), Vector2(20, 8));
  EXPECT_EQ(GameHelper::FixedTouchDelta({10, 4}, 0), Vector2(10, 4));
  Time::SetScale(0);
  engine->Step(0.02f);
  // With the game stopped the delta is returned unscaled rather than shrunk to nothing.
  EXPECT_EQ(GameHelper::FixedTouchDelta({10, 4}, 0.01f), Vector2(10, 4));
}

TEST_F(GameHelperTest, ReadsADataFileUnderTheContentFolder) {
  // Text outside ASCII shows that the bytes of the file come back unaltered.
  WriteContent("Datas/notes.txt", "第一行");
  EXPECT_EQ(GameHelper::ReadDataFromDisk("Datas/notes.txt"), "第一行");
  EXPECT_TRUE(WasLogged("ReadDataFromDisk: "));
  EXPECT_THROW(GameHelper::ReadDataFromDisk("Datas/missing.txt"), ContentError);
}

TEST_F(GameHelperTest, ALayerThatTheTableLacksIsMinusOneWithTheTopBit) {
  // A layer's number is its position in the list, so Ground is 1 and Character is 2. The relaunch
  // makes Layers read this table.
  WriteContent("Settings/Layers.json", R"({"layers": ["Default", "Ground", "Character"], "collisions": {}})");
  Relaunch();
  EXPECT_EQ(Layers->GroundLayer, 1);
  EXPECT_EQ(Layers->CharacterLayerMask, 1 << 2);
  EXPECT_EQ(Layers->PropLayer, -1);
  EXPECT_EQ(Layers->PropLayerMask, static_cast<LayerMask>(0x80000000u));
  // Bits 0 and 1 stand for Default and Ground. The top bit that a missing layer has in its own
  // mask does not appear in this combined one.
  EXPECT_EQ(Layers->SceneLayerMasks, 0b11);
}

TEST_F(GameHelperTest, CombinedLayerMasksJoinTheirLayers) {
  // Builds the expected mask from single layer numbers, independently of the combined fields under
  // test.
  const auto bits = [](std::initializer_list<int> layers) {
    LayerMask mask = 0;
    for (const int layer : layers) mask |= MaskOf(layer);
    return mask;
  };
  const GameLayers& l = *Layers;
  EXPECT_EQ(l.ObstacleLayerMasks, bits({l.EnvironmentLayer, l.GroundLayer, l.CharacterLayer, l.ShieldLayer,
                                        l.ResistantWallLayer, l.CoverLayer}));
  EXPECT_EQ(l.FireObjectsLayerMasks,
            bits({l.BodyPartLayer, l.CharacterLayer, l.EnvironmentLayer, l.GroundLayer, l.CoverLayer,
                  l.ShieldLayer, l.ResistantWallLayer, l.MissileLayer, l.DeadCharacterLayer, l.WeaponLayer}));
  EXPECT_EQ(l.HitSoundLayerMasks,
            bits({l.BodyPartLayer, l.CharacterLayer, l.ShieldLayer, l.DeadCharacterLayer, l.WeaponLayer}));
  EXPECT_NE(l.BulletLayer, l.BulletsLayer);
  for (const int layer : {l.ScopeLayer, l.ZonesLayer, l.CorpsesLayer, l.ObjectsLayer, l.UILayer, l.PropLayer})
    EXPECT_GE(layer, 0) << "the shipped table names every layer";
}

struct Item {
  std::string id;
  int value = 0;
};

TEST(CollectionsTest, ListAndMapHelpers) {
  std::map<std::string, Item> byId;
  // The second "a" replaces the first, leaving two entries: a with 3 and b with 2.
  GameHelper::ToDict(std::vector<Item>{{"a", 1}, {"b", 2}, {"a", 3}}, byId);
  EXPECT_EQ(byId.size(), 2u);
  EXPECT_EQ(byId["a"].value, 3) << "the later of one id stays";

  std::vector<Item> picked;
  // ToList appends and does not clear its target: the filtered call adds a alone, the next adds a
  // and b, which makes three.
  GameHelper::ToList(byId, picked, [](const Item& item) { return item.value > 2; });
  GameHelper::ToList(byId, picked);
  ASSERT_EQ(picked.size(), 3u);
  EXPECT_EQ(picked[0].value, 3);

  const std::vector<int> empty;
  // An empty list yields the element type's default value instead of throwing.
  EXPECT_EQ(GameHelper::First(empty), 0);
  EXPECT_EQ(GameHelper::Last(std::vector{4, 5}), 5);
  const std::array<int, 4> data{1, 2, 3, 4};
  // The arguments are a start and a count. Starting at the end with a count of 0 is allowed, but 3
  // + 2 passes the size of 4 and throws.
  EXPECT_THAT(GameHelper::ToList(data, 1, 2), ElementsAre(2, 3));
  EXPECT_THAT(GameHelper::ToList(data, 4, 0), testing::IsEmpty());
  EXPECT_THROW(GameHelper::ToList(data, 3, 2), std::out_of_range);
  EXPECT_TRUE(GameHelper::Contains(data, 3));
}

}  // namespace
}  // namespace drevomil
