/// The one pool of all that comes and goes in bulk: enemies, bullets, pick-ups, effects, list items.
///
///     Ref<SceneObject> spark = GamePoolManager::instance->Spawn(prefab, position, kNoRotation);
#pragma once

#include <string_view>

#include "engine/PerRun.h"
#include "engine/assets/Prefab.h"

namespace drevomil {

class ObjectPool;

/// Spawning and `CreatePrefabPool` need `Initial`, and throw `NullRefError` without it. Everything else is
/// safe at any time.
class GamePoolManager {
 public:
  static constexpr PerRun<GamePoolManager> instance{};

  /// Makes a fresh pool and its parking object in the active scene, releasing any earlier ones.
  void Initial();
  /// Destroys the pool with all of its instances.
  void Release();
  bool IsStarted() const { return static_cast<bool>(entityPool_); }

  /// Makes `limit` instances in advance. Beyond a `maxLimit` above 0, a spawn takes back the oldest.
  void CreatePrefabPool(const Prefab& prefab, int limit, int maxLimit);
  bool IsPrefabExists(std::string_view name) const;
  bool IsSpawned(Ref<SceneObject> object) const;

  Ref<SceneObject> Spawn(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                         bool autoActive = true);
  /// Templates are told apart by file name alone. Throws `ContentError` when there is none at the path.
  Ref<SceneObject> Spawn(std::string_view path, const Vector3& position, const Quaternion& rotation,
                         bool autoActive = true);
  /// After `seconds` of scaled time; with `useParent` under the parking object. Leaves alone what is not
  /// spawned.
  void Despawn(Ref<SceneObject> object, float seconds = 0, bool useParent = true);
  /// Destroys the idle instances.
  void RecyleDespawnedObjects();

 private:
  Ref<ObjectPool> entityPool_;
  Ref<SceneObject> despawnObjects_;
};

}  // namespace drevomil
