/// The endless ground: a grid of equal tiles, of which the ones beside the hero are placed from a small
/// pool as he walks and the farthest are taken back.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/crowd/Crowd.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Unit;

/// A pair of grid indexes: column (world x) and row (world z).
struct Int2 {
  int X = 0;
  int Y = 0;

  int SqrMagnitude() const;
  long long SqrMagnitudeLong() const { return static_cast<long long>(X) * X + static_cast<long long>(Y) * Y; }
  Int2 operator+(const Int2& other) const;
  Int2 operator-(const Int2& other) const;
  bool operator==(const Int2&) const = default;
  static int Dot(const Int2& a, const Int2& b);
  static long long DotLong(const Int2& a, const Int2& b);
  /// X × 49157 + Y × 98317, wrapping.
  int GetHashCode() const;
  std::string ToString() const;
};

/// One tile: its floor, its cover (obstacles of the crowd while placed) and its breakable scenery.
class TileMapPart : public Component {
 public:
  static void Describe(Schema& schema);

  /// Registers the cover with the crowd; on a challenge map broken scenery stands again.
  void OnVisible();
  void OnInvisible();

  bool Top = false;
  bool Right = false;
  bool Down = false;
  bool Left = false;
  Int2 CurrentPosition;
  std::vector<Ref<Unit>> units;
  std::vector<Ref<SceneObject>> objects;
  std::vector<CrowdObstacle> obstacles;
  /// The box round each cover object's colliders, in its own space.
  std::vector<drevomil::Bounds> Bounds;

 protected:
  void Awake() override;
};

class MapGenerator : public Component {
 public:
  static void Describe(Schema& schema);

  Ref<SceneObject> Player;
  float _tileSize = 40;
  float _safeArea = 0.3f;
  Vector3 _poolObjectPosition{0, -500, 0};
  int _poolLength = 4;
  Prefab _homeMapPart;
  std::vector<Prefab> _mapParts;

  const std::vector<Ref<TileMapPart>>& ActiveParts() const { return activeMapParts_; }
  /// The cell whose centre is nearest to a point.
  Int2 NearestCell(const Vector3& position) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void InitializeMapPartQueue();
  void InstantiateHomeMapPart();
  void UpdateMap();
  void LoadMapPart(Int2 position, const Vector3& playerPos);
  void DeletePreviousMapParts(const Vector3& playerPos);
  Ref<TileMapPart> MakePart(const Prefab& prefab);

  std::deque<Ref<TileMapPart>> tileQueue_;
  std::vector<Ref<TileMapPart>> activeMapParts_;
  float safeAreaMin_ = 0;
  float safeAreaMax_ = 0;
  Vector3 halfSize_{0};
  Vector3 lastPlayerPosition_{0};
  Ref<TileMapPart> home_;
  bool started_ = false;
};

}  // namespace drevomil
