/*
 * Lends out instances grouped by template name and takes them back inactive for reuse. Spawn draws
 * from a stock's idle list or makes a new instance, and gives it a fresh spawn number; Despawn
 * sets that number to 0 and returns the instance to the list. Timed returns wait in a map sorted
 * by due time, which Update empties from the front. The spawn number ties the parts together,
 * telling idle from spawned and one use of an instance from the next.
 */
#include "engine/scene/ObjectPool.h"

#include "engine/Time.h"
#include "engine/scene/SceneGraph.h"

namespace drevomil {

void ObjectPool::Prepare(const Prefab& prefab, int count, int limit) {
  Stock& stock = StockOf(prefab);
  stock.limit = limit;
  for (int i = 0; i < count; ++i) stock.idle.push_back(Make(stock));
}

Prefab ObjectPool::FindTemplate(std::string_view name) const {
  const auto found = stocks_.find(name);
  return found == stocks_.end() ? nullptr : found->second.prefab;
}

Ref<SceneObject> ObjectPool::Spawn(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                   bool activate) {
  Stock& stock = StockOf(prefab);
  // Done before Take, so that an instance taken back here can serve this very spawn.
  if (stock.limit > 0) EnforceLimit(stock);
  const Ref<SceneObject> instance = Take(stock);
  members_.at(instance->id_).spawn = ++lastSpawn_;

  // An idle instance is inactive, so moving it needs no callbacks.
  if (instance->scene_ != sceneGraph->active) instance->Relink(nullptr, sceneGraph->active);
  instance->SetPositionAndRotation(position, rotation);
  instance->SetLocalScale(stock.prefab->LocalScale());
  instance->SetActive(activate);
  return instance;
}

bool ObjectPool::IsSpawned(Ref<SceneObject> instance) const { return SpawnOf(instance) != 0; }

void ObjectPool::Despawn(Ref<SceneObject> instance, float seconds, Ref<SceneObject> parking) {
  const std::uint64_t spawn = SpawnOf(instance);
  // Ends the call for idle and foreign instances alike, so a second Despawn cannot list an
  // instance as idle twice.
  if (spawn == 0) return;
  if (seconds > 0) {
    timedReturns_.emplace(Time::clock->scaled + seconds, TimedReturn{instance, parking, spawn});
    return;
  }
  Member& member = members_.at(instance->id_);
  Stock& stock = *member.stock;
  // Cleared before the deactivation, so that a Despawn of the same instance from one of its
  // callbacks returns at once.
  member.spawn = 0;
  instance->SetActive(false);
  instance->Walk([](SceneObject& part) { ++part.life_; });
  if (parking) instance->SetParent(parking);
  // Listed last, so that a Spawn made from a callback above cannot take the instance while it is
  // still being put away.
  stock.idle.push_back(instance);
}

void ObjectPool::DestroyIdle() { DestroyMembers(true); }

void ObjectPool::Update() {
  while (!timedReturns_.empty() && Time::HasReached(Time::clock->scaled, timedReturns_.begin()->first)) {
    const TimedReturn due = timedReturns_.extract(timedReturns_.begin()).mapped();
    // A return queued for spawn 7 is ignored if the instance has since come back and gone out
    // again as spawn 9.
    if (SpawnOf(due.object) == due.spawn) Despawn(due.object, 0, due.parking);
  }
}

void ObjectPool::OnDestroy() { DestroyMembers(false); }

ObjectPool::Stock& ObjectPool::StockOf(const Prefab& prefab) {
  Stock& stock = stocks_[prefab->Name()];
  // The first template met under a name stays; a later one of the same name gets instances of the
  // first.
  if (!stock.prefab) stock.prefab = prefab;
  return stock;
}

Ref<SceneObject> ObjectPool::Make(Stock& stock) {
  // Forgets the instances that were destroyed behind its back.
  std::erase_if(members_, [](const auto& entry) { return !entry.second.object; });
  const Ref<SceneObject> instance = InstantiateInactive(stock.prefab);
  // The pointer to the stock stays good because a std::map does not move its elements.
  members_[instance->id_] = {instance, &stock};
  return instance;
}

Ref<SceneObject> ObjectPool::Take(Stock& stock) {
  while (!stock.idle.empty()) {
    const Ref<SceneObject> instance = stock.idle.back();
    stock.idle.pop_back();
    if (instance && !instance->doomed_ && members_.contains(instance->id_)) return instance;
  }
  return Make(stock);
}

void ObjectPool::EnforceLimit(const Stock& stock) {
  const Member* oldest = nullptr;
  int spawned = 0;
  for (const auto& [id, member] : members_) {
    if (member.stock != &stock || member.spawn == 0 || !member.object) continue;
    ++spawned;
    if (!oldest || member.spawn < oldest->spawn) oldest = &member;
  }
  // With a limit of 3 and spawns 5, 8 and 9 still out, spawn 5 goes back. One instance at most is
  // returned per call.
  if (spawned >= stock.limit) Despawn(oldest->object);
}

std::uint64_t ObjectPool::SpawnOf(Ref<SceneObject> instance) const {
  const auto found = instance ? members_.find(instance->id_) : members_.end();
  return found == members_.end() ? 0 : found->second.spawn;
}

void ObjectPool::DestroyMembers(bool idleOnly) {
  // The ids are gathered first because extracting entries would upset the loop over the map, and
  // sorted because a hash map has no fixed order.
  std::vector<int> ids;
  for (const auto& [id, member] : members_) {
    if (!idleOnly || member.spawn == 0 || !member.object) ids.push_back(id);
  }
  std::ranges::sort(ids);
  for (const int id : ids) Destroy(members_.extract(id).mapped().object);
  for (auto& [name, stock] : stocks_) stock.idle.clear();
}

}  // namespace drevomil
