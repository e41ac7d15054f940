/*
 * Keeps registered bullets in parallel arrays, where one index stands for the same bullet
 * throughout and ArrayIndex points back to it. Update fills a ray command per slot and LateUpdate
 * reads the results by the same index, so slots must stay put in between. That is why adding and
 * removing go through queues, which LateUpdate empties once the movement is done.
 */
#include "combat/BulletManager.h"

#include <algorithm>

#include "engine/PerRun.h"
#include "engine/Time.h"

namespace drevomil {

namespace {

struct Published {
  Ref<BulletManager> instance;
};
constexpr PerRun<Published> published;

/// Rays leave out this layer.
constexpr int kSkippedLayer = 2;

}  // namespace

Ref<BulletManager>& BulletManager::Instance() { return published->instance; }

void BulletManager::Awake() { Instance() = this; }

// Sized in full up front, because LateUpdate writes by index; slots alone grows and shrinks with
// the bullets.
void BulletManager::Start() {
  positions.assign(maxBullet, kZero);
  directions.assign(maxBullet, kZero);
  alives.assign(maxBullet, 0);
  speeds.assign(maxBullet, 0);
  commands.assign(maxBullet, RaycastCommand{});
  results.assign(maxBullet, RaycastHit{});
  slots.reserve(32);
}

// The pointer is kept without ownership, so the bullet must stay alive until the LateUpdate that
// handles its removal.
void BulletManager::AddBullet(IBullet* bullet) {
  if (bullet) addQueue.push_back(bullet);
}

void BulletManager::RemoveBullet(IBullet* bullet) {
  if (bullet && !destroyed) removeQueue.push_back(bullet);
}

void BulletManager::Update() {
  // The rays of this frame, cast together; the movers then move late in the frame.
  const int n = Count();
  if (n == 0 || positions.empty()) return;
  const float step = Time::Delta();
  for (int i = 0; i < n; ++i) {
    const Slot& slot = slots[i];
    if (slot.transform) positions[i] = slot.transform->Position();
    commands[i] = {positions[i], directions[i], Length(directions[i] * speeds[i] * step),
                   ~MaskOf(kSkippedLayer), Triggers::Include};
  }
  Physics::RaycastBatch(std::span(commands.data(), n), std::span(results.data(), n));
  scheduled = true;
}

void BulletManager::LateUpdate() {
  if (scheduled) {
    scheduled = false;
    const float step = Time::Delta();
    for (int i = 0; i < Count(); ++i) {
      const Slot& slot = slots[i];
      // Only a ray that met a surface moves its mover; see the header.
      if (!alives[i] || !slot.transform || SqrLength(results[i].normal) == 0) continue;
      slot.transform->Translate(directions[i] * speeds[i] * step);
      const Quaternion facing = LookRotation(directions[i]);
      slot.transform->SetRotation(Slerp(slot.transform->Rotation(), facing, speeds[i] * step));
    }
  }
  // Speed and Dir are read once, on entry. Bullets past maxBullet are dropped with the queue and
  // keep the index they had.
  for (IBullet* bullet : addQueue) {
    if (Count() >= maxBullet) break;
    bullet->ArrayIndex = Count();
    slots.push_back({bullet, bullet->Transform()});
    alives[bullet->ArrayIndex] = 1;
    speeds[bullet->ArrayIndex] = bullet->Speed();
    directions[bullet->ArrayIndex] = bullet->Dir();
  }
  addQueue.clear();
  for (IBullet* bullet : removeQueue) {
    const int index = bullet->ArrayIndex;
    // Turns away bullets that were not taken in and second removals, whose index is already -1.
    if (index < 0 || index >= Count() || slots[index].bullet != bullet) continue;
    // The last mover takes the freed slot, so that the live ones stay at the front.
    const int last = Count() - 1;
    slots[index] = slots[last];
    positions[index] = positions[last];
    directions[index] = directions[last];
    speeds[index] = speeds[last];
    alives[index] = alives[last];
    slots[index].bullet->ArrayIndex = index;
    alives[last] = 0;
    slots.pop_back();
    // Must follow the swap: when the removed bullet is itself the last, the swap has just written
    // its old index back.
    bullet->ArrayIndex = -1;
  }
  removeQueue.clear();
}

void BulletManager::OnDestroy() {
  destroyed = true;
  for (auto* list : {&positions, &directions}) {
    list->clear();
    list->shrink_to_fit();
  }
  alives = {};
  speeds = {};
  commands = {};
  results = {};
  slots.clear();
  if (Instance().Get() == this) Instance() = nullptr;
}

}  // namespace drevomil
