/// Reuses instances of templates in place of making and destroying them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/scene/Component.h"

namespace drevomil {

/// A component, whose instances are destroyed with it. Templates are told apart by name. Anyone may
/// destroy an instance at any time.
class ObjectPool : public Component {
 public:
  /// Makes `count` idle instances. With a `limit` above 0, a spawn beyond that many takes back the oldest.
  void Prepare(const Prefab& prefab, int count, int limit);
  /// Null when the pool has not met a template of that name.
  Prefab FindTemplate(std::string_view name) const;

  /// The instance is a root of the active scene, with its template's scale.
  Ref<SceneObject> Spawn(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                         bool activate = true);
  bool IsSpawned(Ref<SceneObject> instance) const;
  /// Deactivates a spawned instance, after `seconds` of scaled time if above 0, and moves it under
  /// `parking` if given. That ends its tweens and any timed return still pending.
  void Despawn(Ref<SceneObject> instance, float seconds = 0, Ref<SceneObject> parking = nullptr);
  void DestroyIdle();

 private:
  struct Stock {
    Prefab prefab;
    std::vector<Ref<SceneObject>> idle;
    int limit = 0;
  };
  struct Member {
    Ref<SceneObject> object;
    Stock* stock = nullptr;
    /// Tells one spawn from every other; 0 while idle.
    std::uint64_t spawn = 0;
  };
  struct TimedReturn {
    Ref<SceneObject> object;
    Ref<SceneObject> parking;
    std::uint64_t spawn = 0;
  };

  void Update() override;
  void OnDestroy() override;
  Stock& StockOf(const Prefab& prefab);
  Ref<SceneObject> Make(Stock& stock);
  Ref<SceneObject> Take(Stock& stock);
  void EnforceLimit(const Stock& stock);
  std::uint64_t SpawnOf(Ref<SceneObject> instance) const;
  void DestroyMembers(bool idleOnly);

  std::map<std::string, Stock, std::less<>> stocks_;
  /// By instance id.
  std::unordered_map<int, Member> members_;
  /// By the scaled time at which they are due.
  std::multimap<double, TimedReturn> timedReturns_;
  std::uint64_t lastSpawn_ = 0;
};

}  // namespace drevomil
