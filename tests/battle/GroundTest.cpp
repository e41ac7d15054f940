// The endless ground's tiles and its breakable scenery.
#include <gtest/gtest.h>

#include "battle/GameHelperGround.h"
#include "battle/GameWorld.h"
#include "battle/MapGenerator.h"
#include "battle/Unit.h"
#include "support/battle/BattleTest.h"

namespace drevomil {
namespace {

class GroundTest : public BattleTest {
 protected:
  /// A map of 10-unit tiles whose templates hold a floor and one barrel.
  Ref<MapGenerator> SmallMap(int templates, int pool) {
    for (int i = 0; i < templates; ++i) {
      WriteContent("Tiles/T" + std::to_string(i) + ".json", R"({"children": [
        {"name": "Ground", "position": [5, 0, 5], "components": {"BoxCollider": {"size": [10, 0.2, 10]}}},
        {"name": "Dynamic", "children": [{"name": "Barrel", "tag": "Barrel", "position": [5, 0, 5],
          "components": {"BoxCollider": {"size": [1, 1, 1], "center": [0, 0.5, 0]}}}]}]})");
    }
    std::string parts;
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
  for (const Case& c : {Case{4, 0}, Case{6, 1}, Case{1, 0}, Case{-4, 0}, Case{-6, -1}}) {
    EXPECT_EQ(map->NearestCell(Vector3(c.x, 0, 0)).X, c.column) << c.x;
  }
}

TEST_F(GroundTest, AWalkInEveryDirectionKeepsGroundUnderTheHero) {
  SmallMap(2, 5);
  const Vector3 directions[] = {{1, 0, 0}, {0, 0, 1},   {-1, 0, 0}, {0, 0, -1},
                                {1, 0, 1}, {-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}};
  for (const Vector3& direction : directions) {
    for (int i = 0; i < 120; ++i) {
      player->Translate(direction * 0.4f);
      Step();
      const Vector3 at = player->Position();
      ASSERT_NE(GameHelper::AlignToGround(at, 1, 1), at) << at.x << "," << at.z;
    }
  }
}

TEST_F(GroundTest, AUnitBreaksOnTheSecondHitAndSinksAway) {
  Ref<SceneObject> object =
      Build(R"({"tag": "Barrel", "components": {"Unit": {}, "BoxCollider": {"size": 1}}})");
  Ref<Unit> unit = object->GetComponent<Unit>();
  WeaponInfo weapon;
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

}  // namespace
}  // namespace drevomil
