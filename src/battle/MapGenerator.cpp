/*
 * Keeps an endless ground under the hero by moving a fixed pool of tiles about. Start shuffles the
 * templates, parks the pool inactive and places the home tile at the origin; Update then looks
 * again once the hero has walked far enough. UpdateMap works out which neighbouring cells are
 * near, and LoadMapPart fills each empty one from the queue, taking far tiles back when the queue
 * has run dry. A tile registers its cover as crowd obstacles when shown and removes them when
 * hidden, so it must be in position before it is shown.
 */
#include "battle/MapGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "battle/AgentManager.h"
#include "battle/BattlePort.h"
#include "battle/GameHelperGround.h"
#include "battle/Unit.h"
#include "core/Layers.h"
#include "core/SceneExtensions.h"
#include "core/geometry/BoundsExtensions.h"
#include "core/scene/SceneObjectUtils.h"
#include "engine/assets/Schema.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace drevomil {
namespace {

/// Tiles kept placed after the farthest are taken back.
inline constexpr int kKeptTiles = 3;
/// The share of the safe half-width that the hero walks before the map looks again.
inline constexpr float kMoveShare = 0.2f;

// Keeps the low 32 bits, so a large result wraps instead of overflowing a signed int. For {50000,
// 0} the squared length 2500000000 becomes -1794967296.
std::int32_t Wrap(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

}  // namespace

int Int2::SqrMagnitude() const {
  return Wrap(static_cast<std::int64_t>(X) * X + static_cast<std::int64_t>(Y) * Y);
}
Int2 Int2::operator+(const Int2& other) const { return {X + other.X, Y + other.Y}; }
Int2 Int2::operator-(const Int2& other) const { return {X - other.X, Y - other.Y}; }
int Int2::Dot(const Int2& a, const Int2& b) {
  return Wrap(static_cast<std::int64_t>(a.X) * b.X + static_cast<std::int64_t>(a.Y) * b.Y);
}
// The full 64-bit product, for values at which Dot would wrap.
long long Int2::DotLong(const Int2& a, const Int2& b) {
  return static_cast<long long>(a.X) * b.X + static_cast<long long>(a.Y) * b.Y;
}
int Int2::GetHashCode() const {
  // Unsigned arithmetic makes the wrap well defined. The two different factors keep swapped pairs
  // apart: {1, 2} gives 245791 and {2, 1} gives 196631.
  return static_cast<int>(static_cast<std::uint32_t>(X) * 49157u + static_cast<std::uint32_t>(Y) * 98317u);
}
std::string Int2::ToString() const {
  return "{ x: " + std::to_string(X) + ", y: " + std::to_string(Y) + " }";
}

void TileMapPart::Describe(Schema& schema) {
  schema.Field("Top", &TileMapPart::Top)
      .Field("Right", &TileMapPart::Right)
      .Field("Down", &TileMapPart::Down)
      .Field("Left", &TileMapPart::Left);
}

// Gathers the tile's parts by child name; a missing child just leaves its list as it was.
// `objects` and `Bounds` are parallel lists, so a child without colliders must be skipped in both.
void TileMapPart::Awake() {
  Ref<SceneObject> self(&Object());
  if (Ref<SceneObject> ground = SceneObjectUtils::FindChild(self, "Ground")) {
    GameHelper::SetLayer(ground, Layers->GroundLayer, true);
  }
  if (Ref<SceneObject> cover = SceneObjectUtils::FindChild(self, "Static")) {
    objects.clear();
    Bounds.clear();
    for (const Ref<SceneObject>& child : cover->Children()) {
      GameHelper::SetLayer(child, Layers->CoverLayer, true);
      const std::vector<Ref<Collider>> colliders = child->GetComponentsInChildren<Collider>(Search::All);
      if (colliders.empty()) continue;
      objects.push_back(child);
      Bounds.push_back(Extensions::ComputeLocalBounds(colliders));
    }
  }
  if (Ref<SceneObject> dynamic = SceneObjectUtils::FindChild(self, "Dynamic")) {
    units.clear();
    for (const Ref<SceneObject>& child : dynamic->Children()) {
      units.push_back(SceneObjectUtils::GetOrAddComponent<Unit>(child));
    }
  }
}

// Each call appends to `obstacles`, so it has to be paired with OnInvisible, or the cover would be
// registered twice.
void TileMapPart::OnVisible() {
  if (Ref<AgentManager> crowd = AgentManager::Instance()) {
    std::array<Vector3, 8> outline;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      if (!objects[i]) continue;
      // The stored bounds are local and are combined with the object's present transform, which is
      // why the tile must be placed before this runs.
      BoundsExtensions::GetCornerAndMidPointPositionsXZ(Bounds[i], *objects[i], outline);
      obstacles.push_back(crowd->AddObstacle(outline));
    }
  }
  const BigMapInfo* map = BattlePort.IsWired() ? BattlePort->CurrentBigMapInfo() : nullptr;
  if (map && map->Category == MapCategory::Challenge) {
    for (const Ref<Unit>& unit : units) {
      // On challenge maps a fallen unit comes back when its tile is shown again, unless it has
      // already dropped its prop.
      if (unit && !unit->IsAliving() && !unit->IsPropDropped) unit->Reset();
    }
  }
}

// Takes the obstacles back in the reverse order of adding. The handles are forgotten even when the
// crowd manager is already gone.
void TileMapPart::OnInvisible() {
  Ref<AgentManager> crowd = AgentManager::Instance();
  for (auto obstacle = obstacles.rbegin(); obstacle != obstacles.rend(); ++obstacle) {
    if (crowd) crowd->RemoveObstacle(*obstacle);
  }
  obstacles.clear();
}

void MapGenerator::Describe(Schema& schema) {
  schema.Field("_tileSize", &MapGenerator::_tileSize)
      .Field("_safeArea", &MapGenerator::_safeArea)
      .Field("_poolObjectPosition", &MapGenerator::_poolObjectPosition)
      .Field("_poolLength", &MapGenerator::_poolLength)
      .Required("_homeMapPart", &MapGenerator::_homeMapPart)
      .Required("_mapParts", &MapGenerator::_mapParts);
}

// `halfSize_` is set first because placing the home tile uses it. `started_` comes last and holds
// Update back until the map is ready.
void MapGenerator::Start() {
  halfSize_ = Vector3(_tileSize * 0.5f, 0, _tileSize * 0.5f);
  InitializeMapPartQueue();
  InstantiateHomeMapPart();
  // The band around a cell's centre in which no neighbour is needed. A tile size of 20 and a safe
  // area of 0.5 give -5 to 5.
  safeAreaMin_ = _tileSize * -0.5f * _safeArea;
  safeAreaMax_ = _tileSize * 0.5f * _safeArea;
  started_ = true;
}

void MapGenerator::Update() {
  if (!started_ || !Player) return;
  const Vector3 position = Player->Position();
  // With a tile size of 20 and a safe area of 0.5, the hero must move 1 unit from the last checked
  // position before the map is looked at again.
  if (glm::distance(position, lastPlayerPosition_) < _tileSize * 0.5f * _safeArea * kMoveShare) return;
  lastPlayerPosition_ = position;
  UpdateMap();
}

Ref<TileMapPart> MapGenerator::MakePart(const Prefab& prefab) {
  Ref<SceneObject> made = Instantiate(prefab, Vector3(0), Quaternion(1, 0, 0, 0), &Object());
  return SceneObjectUtils::GetOrAddComponent<TileMapPart>(made);
}

void MapGenerator::InitializeMapPartQueue() {
  tileQueue_.clear();
  std::vector<Prefab> shuffled = _mapParts;
  // Each template gets a fresh random key and the list is sorted by it.
  std::vector<std::pair<std::uint64_t, std::size_t>> keys;
  for (std::size_t i = 0; i < shuffled.size(); ++i) keys.emplace_back(Random::Generator().Bits(), i);
  std::ranges::sort(keys);
  std::vector<Prefab> order;
  for (const auto& [key, index] : keys) order.push_back(shuffled[index]);
  _mapParts = order;
  if (_mapParts.empty()) return;
  const int count = static_cast<int>(_mapParts.size());
  // Rounds down: a pool of 10 over 4 templates gives 2 of each, and the second loop parks the 2
  // left over.
  const int per = _poolLength / count;
  const auto park = [this](const Prefab& prefab) {
    Ref<TileMapPart> part = MakePart(prefab);
    part->Object().SetPosition(_poolObjectPosition);
    part->Object().SetActive(false);
    tileQueue_.push_back(part);
  };
  for (const Prefab& prefab : _mapParts) {
    for (int i = 0; i < per; ++i) park(prefab);
  }
  for (int i = 0; i < _poolLength - per * count; ++i)
    park(_mapParts[static_cast<std::size_t>(Random::Range(0, count - 1))]);
}

// The home tile never enters the queue, so the pool's length does not include it.
void MapGenerator::InstantiateHomeMapPart() {
  home_ = MakePart(_homeMapPart);
  home_->Object().SetActive(true);
  // A tile's position is its corner, so moving it back by half its size puts its centre on the
  // origin.
  home_->Object().SetPosition(-halfSize_);
  home_->CurrentPosition = {0, 0};
  home_->OnVisible();
  activeMapParts_.push_back(home_);
}

// Cells are centred on multiples of the tile size, and rounding mirrors around zero. With size 20,
// x = 9 gives 0, x = 11 gives 1 and x = -11 gives -1; a border belongs to the outer cell.
Int2 MapGenerator::NearestCell(const Vector3& p) const {
  const auto axis = [this](float v, float half) {
    return static_cast<int>(v > 0 ? std::floor((v + half) / _tileSize) : std::ceil((v - half) / _tileSize));
  };
  return {axis(p.x, halfSize_.x), axis(p.z, halfSize_.z)};
}

void MapGenerator::UpdateMap() {
  const Vector3 p = Player->Position();
  const Int2 cell = NearestCell(p);
  const float dx = p.x - _tileSize * static_cast<float>(cell.X);
  const float dz = p.z - _tileSize * static_cast<float>(cell.Y);
  // Where no neighbour is needed on an axis, the hero's own column or row stands in, so the load is of a
  // tile that is already placed.
  int nx = cell.X;
  int ny = cell.Y;
  if (dx < safeAreaMin_) nx = cell.X - 1;
  if (dx > safeAreaMax_) nx = cell.X + 1;
  if (dz < safeAreaMin_) ny = cell.Y - 1;
  if (dz > safeAreaMax_) ny = cell.Y + 1;
  // Loads the side neighbour, the one ahead or behind, and the diagonal between them. With a band
  // of -5 to 5, a hero at (7, 2) in cell {0, 0} asks for {1, 0}, {0, 0} and {1, 0} again, and
  // repeats are ignored.
  LoadMapPart({nx, cell.Y}, Player->Position());
  LoadMapPart({cell.X, ny}, Player->Position());
  LoadMapPart({nx, ny}, Player->Position());
}

void MapGenerator::LoadMapPart(Int2 position, const Vector3& playerPos) {
  if (std::ranges::any_of(activeMapParts_, [&](const Ref<TileMapPart>& part) {
        return part && part->CurrentPosition == position;
      })) {
    return;
  }
  // Tiles are taken back only when the queue is empty, so those behind the hero stay in place as
  // long as the pool allows.
  if (tileQueue_.empty()) DeletePreviousMapParts(playerPos);
  // Still empty when too few tiles are placed to take one back, or when only the home tile was.
  // The cell then stays bare until a later check.
  if (tileQueue_.empty()) return;
  Ref<TileMapPart> part = tileQueue_.front();
  tileQueue_.pop_front();
  part->Object().SetPosition(
      Vector3(_tileSize * static_cast<float>(position.X), 0, _tileSize * static_cast<float>(position.Y)) -
      halfSize_);
  part->CurrentPosition = position;
  part->Object().SetActive(true);
  part->OnVisible();
  activeMapParts_.push_back(part);
}

// Takes back the farthest tile, again and again, until three are left; with 5 placed, two go.
// Squared distances are enough for the comparison.
void MapGenerator::DeletePreviousMapParts(const Vector3& playerPos) {
  while (static_cast<int>(activeMapParts_.size()) > kKeptTiles) {
    std::size_t farthest = 0;
    float best = -1;
    for (std::size_t i = 0; i < activeMapParts_.size(); ++i) {
      const Vector3 centre = activeMapParts_[i]->Object().Position() + halfSize_;
      const Vector3 offset = centre - playerPos;
      const float d = glm::dot(offset, offset);
      if (d > best) {
        best = d;
        farthest = i;
      }
    }
    // Held by its own reference, since the list entry is erased before OnInvisible is called.
    Ref<TileMapPart> part = activeMapParts_[farthest];
    part->Object().SetActive(false);
    // The home tile is hidden but not queued, so once taken away it does not return, and a pool
    // tile may fill its cell.
    if (part.Get() != home_.Get()) tileQueue_.push_back(part);
    activeMapParts_.erase(activeMapParts_.begin() + static_cast<std::ptrdiff_t>(farthest));
    part->OnInvisible();
  }
}

namespace GameHelper {

// Casts from `upDist` above the position to `downDist` below it: height 1 with 2 up and 5 down
// covers 3 to -4. Without a hit the position comes back unchanged, so callers cannot tell that no
// ground was found.
Vector3 AlignToGround(const Vector3& position, float upDist, float downDist) {
  const RaycastHit hit =
      Physics::Linecast(position + Vector3(0, upDist, 0), position - Vector3(0, downDist, 0),
                        Layers->SceneLayerMasks, Triggers::Ignore);
  return hit ? hit.point : position;
}

}  // namespace GameHelper
}  // namespace drevomil
