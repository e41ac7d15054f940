/*
 * Keeps the three by three cells round the player filled with scenery and destroys the rest.
 * `Start` lays out a matrix of what belongs in each cell, and `Update` places the missing
 * neighbours from it and then unloads the far ones. Loaded entries carry the real cell, while the
 * matrix is read through a wrapped one, so an infinite world repeats the same grid. `Start` must
 * have filled the matrix before a cell is looked up.
 */
#include "battle/tools/DynamicLoadingWorld.h"

#include "core/GameHelper.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Schema.h"
#include "engine/scene/Scenes.h"

namespace drevomil {
namespace {

/// A remainder that is never negative, so that cells left of and below the origin repeat the grid too.
int Wrap(int value, int count) { return ((value % count) + count) % count; }

}  // namespace

void WorldLocation::Describe(Schema& schema) {
  schema.Field("template", &WorldLocation::prefab)
      .Field("position", &WorldLocation::position)
      .Field("rotationY", &WorldLocation::rotationY);
}

void DynamicLoadingWorld::Describe(Schema& schema) {
  schema.Field("locations", &DynamicLoadingWorld::locations)
      .Field("templates", &DynamicLoadingWorld::templates)
      .Field("fillEmptyLocations", &DynamicLoadingWorld::fillEmptyLocations)
      .Field("rotateFilledLocations", &DynamicLoadingWorld::rotateFilledLocations)
      .Field("seed", &DynamicLoadingWorld::seed)
      .Field("tileCountX", &DynamicLoadingWorld::tileCountX)
      .Field("tileCountY", &DynamicLoadingWorld::tileCountY)
      .Field("cellSize", &DynamicLoadingWorld::cellSize)
      .Field("isInfinite", &DynamicLoadingWorld::isInfinite);
}

void DynamicLoadingWorld::Validate() const {
  if (tileCountX < 1 || tileCountY < 1) throw ContentError("the world needs at least one cell each way");
  // This also keeps the divisions in `CellOf` away from zero.
  if (cellSize < 1) throw ContentError("cellSize must be at least 1");
  if (fillEmptyLocations && templates.empty())
    throw ContentError("there are no templates to fill cells with");
  for (const Prefab& prefab : templates) {
    if (!prefab) throw ContentError("a template of the list is empty");
  }
  for (const WorldLocation& location : locations) {
    const Vector2Int cell = location.position;
    if (cell.x < 0 || cell.y < 0 || cell.x > tileCountX || cell.y > tileCountY) {
      throw ContentError(fmt::format("the location ({}, {}) lies outside the world", cell.x, cell.y));
    }
  }
}

void DynamicLoadingWorld::Start() {
  weightedTemplates.clear();
  for (const Prefab& prefab : templates) {
    weightedTemplates.push_back(
        {prefab, static_cast<float>(Random::Range(kLowestWeight, kHighestWeight + 1))});
  }
  picker = WeightedList<Prefab>(seed, weightedTemplates);
  loadedLocations.clear();
  random = RandomGenerator(static_cast<std::uint64_t>(seed));
  bounds = {0, 0, tileCountX, tileCountY};
  // One more than the count each way, because `Validate` accepts a location at `tileCountX` or
  // `tileCountY` itself and `FillMatrix` writes to that index.
  matrix.assign(tileCountX + 1, std::vector<WorldLocation>(tileCountY + 1));
  player = Scenes::FindWithTag(GameHelper::PlayerTag);
  FillMatrix();
}

void DynamicLoadingWorld::FillMatrix() {
  if (fillEmptyLocations) {
    for (int i = 0; i < tileCountX * tileCountY; ++i) {
      // Runs along x first: in a world 4 cells wide, index 6 is cell (2, 1).
      const Vector2Int cell{i % tileCountX, i / tileCountX};
      const int turns = rotateFilledLocations ? random.Range(0, kQuarterTurns) : 0;
      matrix[cell.x][cell.y] = WorldLocation(picker.GetRandomItem(), cell, kQuarterTurn * turns);
    }
  }
  // Written after the fill, so a listed location replaces the random one; of two for the same cell
  // the later wins.
  for (const WorldLocation& location : locations) matrix[location.position.x][location.position.y] = location;
}

const WorldLocation& DynamicLoadingWorld::EntryAt(Vector2Int cell) const {
  // With 10 columns, cell 12 reads column 2 and cell -1 reads column 9.
  return matrix.at(Wrap(cell.x, tileCountX)).at(Wrap(cell.y, tileCountY));
}

Vector2Int DynamicLoadingWorld::CellOf(const Vector3& position) const {
  // Cells are centred on multiples of `cellSize`: at size 40, x 50 gives 1.25 and cell 1, while x
  // 70 gives 1.75 and cell 2.
  return {RoundToInt(position.x / cellSize), RoundToInt(position.z / cellSize)};
}

bool DynamicLoadingWorld::IsInside(Vector2Int cell) const {
  return cell.x >= bounds.x && cell.y >= bounds.y && cell.x <= bounds.x + bounds.width &&
         cell.y <= bounds.y + bounds.height;
}

bool DynamicLoadingWorld::IsLoaded(Vector2Int cell) const {
  // A plain search is enough, since after each unloading at most nine entries remain.
  return std::ranges::any_of(loadedLocations,
                             [&](const WorldLocation& loaded) { return loaded.position == cell; });
}

void DynamicLoadingWorld::Update() {
  // The player may come later than the world, or be replaced.
  if (!player) player = Scenes::FindWithTag(GameHelper::PlayerTag);
  if (!player) return;
  const Vector2Int center = CellOf(player->Position());
  for (int y = center.y - 1; y <= center.y + 1; ++y) {
    for (int x = center.x - 1; x <= center.x + 1; ++x) {
      const Vector2Int cell{x, y};
      // Without the loaded check, another copy of each neighbour would be placed in every update.
      if ((isInfinite || IsInside(cell)) && !IsLoaded(cell)) Place(cell);
    }
  }
  UnloadFarCells(center);
}

void DynamicLoadingWorld::Place(Vector2Int cell) {
  const WorldLocation& entry = EntryAt(cell);
  // A cell without a template stays empty and is not recorded as loaded, so it is looked up again
  // in the next update.
  if (!entry.prefab) return;
  // The place comes from the unwrapped cell, so repeats of the grid stand side by side and not on
  // top of each other.
  const Vector3 position(static_cast<float>(cell.x * cellSize), Object().Position().y,
                         static_cast<float>(cell.y * cellSize));
  // The template's own rotation is applied first and the yaw after it, so a tilted template keeps
  // its tilt as it is turned.
  const Quaternion rotation = Yaw(static_cast<float>(entry.rotationY)) * entry.prefab->LocalRotation();
  const Ref<SceneObject> instance = Instantiate(entry.prefab, position, rotation, &Object());
  loadedLocations.emplace_back(nullptr, cell, 0).instance = instance;
}

void DynamicLoadingWorld::UnloadFarCells(Vector2Int center) {
  // Goes backwards, because erasing moves the later entries down and a forward loop would skip
  // one.
  for (int i = static_cast<int>(loadedLocations.size()) - 1; i >= 0; --i) {
    const Vector2Int offset = glm::abs(loadedLocations[i].position - center);
    // Diagonal neighbours stay too. When the player goes from column 4 to 5, column 3 is dropped
    // and column 6 has just been placed.
    if (offset.x <= 1 && offset.y <= 1) continue;
    Destroy(loadedLocations[i].instance);
    loadedLocations.erase(loadedLocations.begin() + i);
  }
}

}  // namespace drevomil
