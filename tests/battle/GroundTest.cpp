// The endless ground's tiles and its breakable scenery.
#include <gtest/gtest.h>

#include "battle/Agent.h"
#include "battle/EnemySpawner.h"
#include "battle/GameHelperGround.h"
#include "battle/GameWorld.h"
#include "battle/MapGenerator.h"
#include "battle/Unit.h"
#include "core/batch/BatchPool.h"
#include "engine/render/Camera.h"
#include "support/battle/BattleTest.h"

namespace drevomil {
namespace {

// Runs the map generator on tiny tiles written by the test, with a bare object as the walker, so
// that cells and ground can be checked without a battle. The tests that need a whole battle start
// one themselves.
class GroundTest : public BattleTest {
 protected:
  /// A map of 10-unit tiles whose templates hold a floor and one barrel.
  Ref<MapGenerator> SmallMap(int templates, int pool) {
    // The floor is a 10 by 10 box centred on (5, 5), so it spans 0 to 10 from the tile's corner.
    // It is 0.2 high around y 0, which puts its top at 0.1.
    for (int i = 0; i < templates; ++i) {
      WriteContent("Tiles/T" + std::to_string(i) + ".json", R"({"children": [
        {"name": "Ground", "position": [5, 0, 5], "components": {"BoxCollider": {"size": [10, 0.2, 10]}}},
        {"name": "Dynamic", "children": [{"name": "Barrel", "tag": "Barrel", "position": [5, 0, 5],
          "components": {"BoxCollider": {"size": [1, 1, 1], "center": [0, 0.5, 0]}}}]}]})");
    }
    std::string parts;
    // Joins the quoted paths for the JSON array; two templates give "Tiles/T0", "Tiles/T1".
    for (int i = 0; i < templates; ++i)
      parts += (i ? ", " : "") + std::string("\"Tiles/T") + std::to_string(i) + "\"";
    Ref<SceneObject> ground =
        Build(R"({"components": {"MapGenerator": {"_tileSize": 10, "_poolLength": )" + std::to_string(pool) +
              R"(, "_homeMapPart": "Tiles/T0", "_mapParts": [)" + parts + "]}}}");
    player = SceneObject::Create("Walker");
    Ref<MapGenerator> map = ground->GetComponent<MapGenerator>();
    map->Player = player;
    Step();
    return map;
  }

  Ref<SceneObject> player;
};

TEST_F(GroundTest, TheNearestCellFollowsTheHeroOnEitherSideOfTheOrigin) {
  Ref<MapGenerator> map = SmallMap(1, 4);
  struct Case {
    float x;
    int column;
  };
  // Cells are 10 wide and the nearest one wins: 6 belongs to column 1 and -6 to column -1. Cutting
  // off the fraction would put both in column 0.
  for (const Case& c : {Case{4, 0}, Case{6, 1}, Case{1, 0}, Case{-4, 0}, Case{-6, -1}}) {
    EXPECT_EQ(map->NearestCell(Vector3(c.x, 0, 0)).X, c.column) << c.x;
  }
}

TEST_F(GroundTest, AWalkInEveryDirectionKeepsGroundUnderTheHero) {
  SmallMap(2, 5);
  const Vector3 directions[] = {{1, 0, 0}, {0, 0, 1},   {-1, 0, 0}, {0, 0, -1},
                                {1, 0, 1}, {-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}};
  for (const Vector3& direction : directions) {
    // 120 steps of 0.4 cover 48 units along an axis, nearly five tiles, so a pool of five has to
    // be moved along to keep up. Each leg starts where the last one ended.
    for (int i = 0; i < 120; ++i) {
      player->Translate(direction * 0.4f);
      Step();
      const Vector3 at = player->Position();
      // A point that comes back unchanged means no ground was found. The walker stays at y 0,
      // below the floor's top at 0.1, so a hit does change it.
      ASSERT_NE(GameHelper::AlignToGround(at, 1, 1), at) << at.x << "," << at.z;
    }
  }
}

TEST_F(GroundTest, AUnitBreaksOnTheSecondHitAndSinksAway) {
  Ref<SceneObject> object =
      Build(R"({"tag": "Barrel", "components": {"Unit": {}, "BoxCollider": {"size": 1}}})");
  Ref<Unit> unit = object->GetComponent<Unit>();
  WeaponInfo weapon;
  // Scenery counts hits, not damage: it has a health of 2, and even a power of 1000 takes just
  // one.
  weapon.power = 1000;
  unit->OnHurt(nullptr, weapon, Vector3(0), Vector3(1, 0, 0), 0, false);
  EXPECT_TRUE(unit->IsAliving());
  unit->OnHurt(nullptr, weapon, Vector3(0), Vector3(1, 0, 0), 0, false);
  EXPECT_FALSE(unit->IsAliving());
  EXPECT_TRUE(unit->IsDroppingOff);
  Advance(5.5f);
  EXPECT_FALSE(object->IsActiveSelf());
  unit->Reset();
  EXPECT_TRUE(unit->IsAliving());
  EXPECT_EQ(unit->Health, 2);
}

TEST_F(GroundTest, StandingSceneryKeepsItsCellsFromChallengeEnemiesUntilItSinks) {
  StartOn(20001);
  Step(2);
  Ref<Unit> unit;
  for (Ref<Unit> each : BatchPool<Unit>::All()) {
    // The pool's list can also hold units that are broken or switched off, and those would keep no
    // cell.
    if (each->IsAliving() && each->Object().IsActiveInHierarchy()) unit = each;
  }
  ASSERT_TRUE(unit);
  // Kept from before the hits, because the unit moves as it sinks.
  const Vector3 feet = unit->FeetPosition();
  // The unit's own cell and its four neighbours, one unit away on each side.
  for (const Vector3& offset :
       {Vector3(0), Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, -1)}) {
    EXPECT_TRUE(world->enemySpawner->IsCellTaken(feet + offset));
  }
  WeaponInfo weapon;
  unit->OnHurt(nullptr, weapon, Vector3(0), Vector3(1, 0, 0), 0, false);
  unit->OnHurt(nullptr, weapon, Vector3(0), Vector3(1, 0, 0), 0, false);
  Advance(5.5f);
  EXPECT_FALSE(world->enemySpawner->IsCellTaken(feet));
  Leave();
}

TEST_F(GroundTest, ThePointsInFrontOfTheCameraAreInViewAndThoseBehindAreNot) {
  StartOn(10001);
  Step(30);
  Vector3 view;
  EXPECT_TRUE(world->IsInView(world->CurrentPlayer->FeetPosition(), view));
  // View coordinates run from 0 to 1 across the screen, so 0.5 is the middle, where the camera
  // holds the hero.
  EXPECT_NEAR(view.x, 0.5f, 0.1f);
  // A point behind the camera can still project inside the screen's bounds, so its depth has to be
  // judged as well.
  EXPECT_FALSE(world->IsInView(world->MainCamera()->Object().Position() - Vector3(0, 0, 5), view));
  EXPECT_FALSE(world->IsInView(world->CurrentPlayer->FeetPosition() + Vector3(60, 0, 0), view));
  Leave();
}

}  // namespace
}  // namespace drevomil
