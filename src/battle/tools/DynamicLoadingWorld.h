/// A world streamed in large square cells round the player: the 3 x 3 block of cells about the object tagged
/// "Player" is placed, each cell an instance of its entry in a grid of templates, and cells that fall out
/// of that block are destroyed.
#pragma once

#include <vector>

#include "core/containers/WeightedList.h"
#include "engine/assets/Prefab.h"
#include "engine/math/Random.h"
#include "engine/scene/Component.h"

namespace drevomil {

/// One cell of the world: what goes there, or once placed, what was put there.
struct WorldLocation {
  static void Describe(Schema& schema);

  WorldLocation() = default;
  WorldLocation(Prefab template_, Vector2Int position_, int rotationY_)
      : prefab(std::move(template_)), position(position_), rotationY(rotationY_) {}

  int RotationY() const { return rotationY; }

  Prefab prefab;
  /// Only on a placed cell.
  Ref<SceneObject> instance;
  /// The cell's column and row.
  Vector2Int position{0};
  /// Degrees about the vertical axis.
  int rotationY = 0;
};

/// An integer rectangle of cells.
struct CellRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class DynamicLoadingWorld : public Component {
 public:
  static void Describe(Schema& schema);

  /// The entry that a cell reads; in infinite mode cells beyond the grid, on either side, repeat it.
  const WorldLocation& EntryAt(Vector2Int cell) const;
  /// The cell that a world point lies nearest the centre of.
  Vector2Int CellOf(const Vector3& position) const;

  /// Authored entries, put over the filled ones.
  std::vector<WorldLocation> locations;
  std::vector<WeightedItem<Prefab>> weightedTemplates;
  std::vector<Prefab> templates;
  bool fillEmptyLocations = false;
  bool rotateFilledLocations = false;
  int seed = 0;
  int tileCountX = 10;
  int tileCountY = 10;
  /// World units.
  int cellSize = 100;
  bool isInfinite = false;

  /// Indexed [x][y], (tileCountX + 1) x (tileCountY + 1).
  std::vector<std::vector<WorldLocation>> matrix;
  RandomGenerator random;
  std::vector<WorldLocation> loadedLocations;
  Ref<SceneObject> player;
  CellRect bounds;
  WeightedList<Prefab> picker;

 private:
  static constexpr int kLowestWeight = 1;
  static constexpr int kHighestWeight = 9;
  static constexpr int kQuarterTurn = 90;
  static constexpr int kQuarterTurns = 4;

  void Start() override;
  void Update() override;
  void Validate() const override;
  void FillMatrix();
  bool IsInside(Vector2Int cell) const;
  bool IsLoaded(Vector2Int cell) const;
  void Place(Vector2Int cell);
  void UnloadFarCells(Vector2Int center);
};

}  // namespace drevomil
