/*
 * Checks a grid world that places and removes template instances around whatever object is tagged
 * Player. The fixture writes two small templates and a player, and a test builds its world from a
 * fragment of JSON fields, moves the player and steps the engine so that the world can catch up.
 * PlacedCells then turns the world's children back into cells, holds them against the world's own
 * loadedLocations, and returns them to be compared with the cells expected.
 */
#include "battle/tools/DynamicLoadingWorld.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <utility>

#include "battle/tools/BattleToolsComponents.h"
#include "engine/assets/ContentError.h"
#include "support/engine/EngineTest.h"

namespace drevomil {
namespace {

using Cells = std::set<std::pair<int, int>>;

class StreamedWorld : public EngineTest {
 protected:
  void Configure(EngineOptions& options) override { RegisterBattleToolsComponents(options.components); }
  void SetUp() override {
    EngineTest::SetUp();
    WriteContent("Cells/Bamboo.json", R"({"rotation": [0, 30, 0]})");
    WriteContent("Cells/Pond.json", "{}");
    player = Build(R"({"tag": "Player"})");
  }

  Ref<DynamicLoadingWorld> MakeWorld(std::string_view fields) {
    // The world stands at height 3 while the player walks at 0, so an instance that took its
    // height from the player would be noticed.
    const Ref<SceneObject> object = Build(
        fmt::format(R"({{"position": [0, 3, 0], "components": {{"DynamicLoadingWorld": {{{}}}}}}})", fields));
    return object->GetComponent<DynamicLoadingWorld>();
  }

  /// Where the world's instances stand, as cells, checked against the world's own record of them.
  Cells PlacedCells(const DynamicLoadingWorld& world, int cellSize) {
    Cells cells;
    for (const Ref<SceneObject>& child : world.Object().Children()) {
      const Vector3 at = child->Position();
      EXPECT_FLOAT_EQ(at.y, 3);
      cells.insert({RoundToInt(at.x / cellSize), RoundToInt(at.z / cellSize)});
    }
    Cells recorded;
    for (const WorldLocation& loaded : world.loadedLocations)
      recorded.insert({loaded.position.x, loaded.position.y});
    EXPECT_EQ(cells, recorded);
    // Sets swallow repeats, so the plain counts are compared too: a second instance on a cell that
    // was recorded once shows up only here.
    EXPECT_EQ(world.Object().ChildCount(), static_cast<int>(world.loadedLocations.size()));
    return cells;
  }

  // The nine cells that an unbounded world keeps: the player's own and its eight neighbours.
  static Cells BlockAround(int x, int y) {
    Cells block;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) block.insert({x + dx, y + dy});
    }
    return block;
  }

  Ref<SceneObject> player;
};

TEST_F(StreamedWorld, AnEndlessWorldKeepsExactlyTheBlockRoundThePlayerInEveryQuadrant) {
  const Ref<DynamicLoadingWorld> world =
      MakeWorld(R"("templates": ["Cells/Bamboo", "Cells/Pond"], "fillEmptyLocations": true, "tileCountX": 4,
                   "tileCountY": 3, "cellSize": 10, "isInfinite": true)");
  // Walked from quadrant to quadrant, so that each block also has to drop the last one.
  const std::pair<int, int> stops[] = {{2, 2}, {-3, 2}, {-3, -3}, {2, -3}, {-11, 7}, {0, 0}};
  for (const auto& [x, y] : stops) {
    // The player stands a little off the cell's point, and the nearest cell must still win. For
    // cell -3, x is -28, which rounds to -3 but would be cut off to -2.
    player->SetPosition({x * 10.f + 2, 0, y * 10.f - 3});
    Step(2);
    EXPECT_EQ(PlacedCells(*world, 10), BlockAround(x, y)) << "at cell " << x << ", " << y;
  }
}

TEST_F(StreamedWorld, ABoundedWorldPlacesOnlyItsOwnCellsEdgesIncluded) {
  const Ref<DynamicLoadingWorld> world = MakeWorld(
      R"("templates": ["Cells/Pond"], "fillEmptyLocations": true, "tileCountX": 4, "tileCountY": 4, "cellSize": 10)");
  // A count of 4 makes cells 0 to 4, with both edges included, so at 40 the block still holds
  // cells 3 and 4. At x -20 the block covers columns -3 to -1, all of them outside, and nothing is
  // placed.
  const struct {
    Vector3 at;
    Cells expected;
  } cases[] = {
      {{0, 0, 0}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
      {{40, 0, 40}, {{3, 3}, {3, 4}, {4, 3}, {4, 4}}},
      {{-20, 0, 20}, {}},
      {{20, 0, 20}, BlockAround(2, 2)},
  };
  for (const auto& [at, expected] : cases) {
    player->SetPosition(at);
    Step(2);
    EXPECT_EQ(PlacedCells(*world, 10), expected) << at.x << ", " << at.z;
  }
}

TEST_F(StreamedWorld, CellsBelowTheOriginRepeatTheGridAndEmptyCellsPlaceNothing) {
  // Only the last cell of a 4 x 4 grid has anything; the cell left of and below the origin reads it.
  const Ref<DynamicLoadingWorld> world = MakeWorld(
      R"("locations": [{"template": "Cells/Bamboo", "position": [3, 3], "rotationY": 90}], "tileCountX": 4,
         "tileCountY": 4, "cellSize": 10, "isInfinite": true)");
  // The player is still at the origin, so the block covers -1 to 1. Cell -1 wraps to 3 in a grid
  // of 4, where the one filled entry is.
  Step(2);
  ASSERT_EQ(PlacedCells(*world, 10), (Cells{{-1, -1}}));
  const Ref<SceneObject> placed = world->Object().Child(0);
  EXPECT_EQ(placed->Name(), "Bamboo");
  // The template's own turn, then the cell's.
  EXPECT_LT(Angle(placed->Rotation(), Yaw(120)), 0.1f);
  EXPECT_EQ(world->loadedLocations[0].RotationY(), 0);

  // Now the same entry is met directly, without wrapping, and the instance placed at (-1, -1) has
  // to go.
  player->SetPosition({30, 0, 30});
  Step(2);
  EXPECT_EQ(PlacedCells(*world, 10), (Cells{{3, 3}}));
}

TEST_F(StreamedWorld, FilledCellsAreTurnedByQuarterTurnsOnlyWhenAsked) {
  const auto yaws = [&](bool rotate) {
    // The fixed seed makes the turns the same on each run, so finding all four of them does not
    // depend on luck.
    const Ref<DynamicLoadingWorld> world = MakeWorld(fmt::format(
        R"("templates": ["Cells/Pond"], "fillEmptyLocations": true, "rotateFilledLocations": {}, "seed": 7)",
        rotate));
    Step();
    std::set<int> seen;
    // Reads the filled grid itself, not the instances, because only the few cells around the
    // player are ever placed.
    for (const auto& column : world->matrix) {
      for (const WorldLocation& entry : column) {
        if (entry.prefab) seen.insert(entry.rotationY);
      }
    }
    // The first world is removed before the next call builds another.
    Destroy(&world->Object());
    return seen;
  };
  EXPECT_EQ(yaws(false), std::set<int>{0});
  EXPECT_EQ(yaws(true), (std::set<int>{0, 90, 180, 270}));
}

TEST_F(StreamedWorld, APlayerWhoComesLaterIsFollowedFromThen) {
  Destroy(player);
  // The fixture's player must be gone before the world is built, or it would be found and
  // followed.
  Step();
  const Ref<DynamicLoadingWorld> world = MakeWorld(
      R"("templates": ["Cells/Pond"], "fillEmptyLocations": true, "cellSize": 10, "isInfinite": true)");
  Step(2);
  EXPECT_EQ(world->Object().ChildCount(), 0);
  player = Build(R"({"tag": "Player", "position": [-50, 0, 30]})");
  Step(2);
  // x -50 and z 30 with cells of 10 are cell (-5, 3), so the newcomer's block is placed where he
  // stands and not around the origin.
  EXPECT_EQ(PlacedCells(*world, 10), BlockAround(-5, 3));
}

TEST_F(StreamedWorld, ContentThatCouldNotStreamIsRefused) {
  // No columns, no cell size, filling without templates, and two places off the grid: column 11 is
  // beyond the default size and row -1 is below zero.
  const char* cases[] = {
      R"("tileCountX": 0)",
      R"("cellSize": 0)",
      R"("fillEmptyLocations": true)",
      R"("locations": [{"template": "Cells/Pond", "position": [11, 0]}])",
      R"("locations": [{"template": "Cells/Pond", "position": [0, -1]}])",
  };
  // The error must come while the world is being built, not later when a player walks up to the
  // bad cell.
  for (const char* fields : cases) EXPECT_THROW(MakeWorld(fields), ContentError) << fields;
}

}  // namespace
}  // namespace drevomil
