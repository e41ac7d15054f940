// What enemies and scenery drop, the drop queue with its experience storage, and the hero's sweeps.
#include <algorithm>
#include <cmath>

#include "battle/Agent.h"
#include "battle/AgentUtils.h"
#include "battle/BattlePort.h"
#include "battle/GameWorld.h"
#include "battle/Unit.h"
#include "core/GamePoolManager.h"
#include "core/Layers.h"
#include "core/batch/BatchPool.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace drevomil {
namespace {

// WorkDropQueue clones this record for the experience storage, and ExperienceDrop can also return
// it as an ordinary drop.
inline constexpr int kStorageRecord = 802;
inline constexpr int kExpSmall = 800;
inline constexpr int kExpMedium = 801;
inline constexpr int kChestWood = 1000;
inline constexpr int kChestIron = 1001;
inline constexpr int kChestGold = 1002;
inline constexpr float kStorageCheckSeconds = 1;
inline constexpr float kPopSpeed = 5;

// Here a is the share of iron and c the share of iron and gold together. Luck 1 gives a = 0.1 and
// c = 0.12, so 88% wood, 10% iron and 2% gold. Luck 5 gives a = 0.5 and c = 1, so wood no longer
// appears and the other two share evenly.
int BossDrop(float luck) {
  const float a = 2 * (luck * 0.05f);
  const float c = std::clamp(0.02f * luck * luck + a, 0.f, 1.f);
  const float r = Random::Range(0.f, 1.f);
  if (r < 1 - c) return kChestWood;
  if (r < 1 - c + a) return kChestIron;
  return kChestGold;
}

// Better experience becomes likelier as the spawn count grows. At 20, s = 0.3 and c = 0.32, which
// gives 68% small, 30% medium and 2% of the storage record. From 57 on c is held at 1 and small
// pick-ups stop.
int ExperienceDrop(int levelSpawnCount) {
  const float n = static_cast<float>(levelSpawnCount);
  const float s = 0.015f * n;
  const float c = std::clamp(s + 0.00005f * n * n, 0.f, 1.f);
  const float r = Random::Range(0.f, 1.f);
  if (r < 1 - c) return kExpSmall;
  if (r < 1 - c + s) return kExpMedium;
  return kStorageRecord;
}

// Walks the weights, subtracting those passed. With weights 5, 3 and 2, a draw of 7 fails against
// 5, becomes 2 and picks the second id. The loop stops at the shorter list, and 0 means nothing
// was picked.
int ChallengeDrop(int total) {
  int x = Random::Range(0, total);
  const std::vector<int>& weights = StaticDatas->EnemyDropPropRarities;
  const std::vector<int>& ids = StaticDatas->EnemyDropPropIds;
  for (std::size_t i = 0; i < weights.size() && i < ids.size(); ++i) {
    if (x <= weights[i]) return ids[i];
    x -= weights[i];
  }
  return 0;
}

}  // namespace

// A boss skips the chance rolls and drops a chest with a tip; a missing hero counts as luck 0. For
// others the first roll decides whether anything drops, and on challenge maps a second one chooses
// between item and experience. With factors of 0.4 and 0.25, about 10% of challenge enemies would
// drop an item and 30% experience.
void GameWorld::DropEnemyProp(Ref<Agent> enemy) {
  int id = 0;
  bool tip = false;
  if (enemy->IsBoss) {
    id = BossDrop(CurrentPlayer ? CurrentPlayer->StatsInfo.luck : 0);
    tip = true;
  } else {
    if (Random::Range(0.f, 1.f) > StaticDatas->EnemyDropExpFactor) return;
    const bool challenge = BigMapInfo && BigMapInfo->Category == MapCategory::Challenge;
    if (challenge && Random::Range(0.f, 1.f) <= StaticDatas->EnemyDropPropFactor) {
      id = ChallengeDrop(enemyTotalDropPropRarity_);
    } else {
      id = ExperienceDrop(LevelSpawnCount);
    }
  }
  if (const PropInfo* info = GameDataManager->GetPropInfo(id))
    DropPropToWorld(enemy->FeetPosition(), *info, tip, nullptr);
}

void GameWorld::DropUnitProp(Ref<Unit> unit) {
  if (!GameDataManager->PropInfos) return;
  int total = 0;
  for (const PropInfo& info : *GameDataManager->PropInfos) {
    if (info.Rarity > 0) total += info.Rarity;
  }
  // Rarity serves as the weight. With rarities 3 and 5, a draw of 4 passes the first record,
  // becomes 1 and takes the second.
  float x = static_cast<float>(Random::Range(0, total));
  for (const PropInfo& info : *GameDataManager->PropInfos) {
    if (info.Rarity >= 1 && x <= static_cast<float>(info.Rarity)) {
      // The master reference carries the unit's own lifetime, so the queued drop does not keep a
      // separate claim on the unit.
      DropPropToWorld(unit->FeetPosition(), info, false, Ref<IPropMaster>(unit.Get(), unit.GetLifetime()));
      unit->OnPropDropped();
      return;
    }
    x -= static_cast<float>(info.Rarity);
  }
}

// Only queues the drop, with a copy of its record; WorkDropQueue makes the pick-up later, outside
// the death or hit that caused it.
void GameWorld::DropPropToWorld(const Vector3& position, const PropInfo& info, bool tip,
                                Ref<IPropMaster> master) {
  gameDropInfos_.push_back({position, info, tip, master});
}

Ref<PropHandler> GameWorld::DoDropProp(const Vector3& position, const PropInfo& info, bool tip,
                                       Ref<IPropMaster> master) {
  Ref<SceneObject> made = GamePoolManager::instance->Spawn(std::string(Texts::PropPath) + info.Prefab,
                                                           position, Quaternion(1, 0, 0, 0));
  Ref<PropHandler> prop = made ? made->GetComponent<PropHandler>() : nullptr;
  if (!prop) {
    Log::Error("The pick-up {} has no template with a pick-up at {}{}", info.Id, Texts::PropPath,
               info.Prefab);
    // An object without a PropHandler goes back to the pool, since the caller gets null and could
    // not return it.
    if (made) GamePoolManager::instance->Despawn(made);
    return nullptr;
  }
  prop->Init(info, master);
  if (prop->Rig) {
    prop->Rig->SetKinematic(false);
    // The random point in the unit sphere is lifted by one before scaling, so the upward speed
    // lies between 0 and 10 and the pick-up does not start downwards.
    prop->Rig->SetVelocity((Random::InsideUnitSphere() + Vector3(0, 1, 0)) * kPopSpeed);
  }
  prop->DropResult = info.GetResult(LevelSpawnCount);
  if (tip && BattlePort.IsWired()) BattlePort->ShowPropTip(prop);
  return prop;
}

// Needs a hero, which WorkDropQueue checks first. While a live storage is near, or within a second
// of the last count, the answer is false. Otherwise it counts the experience pick-ups in sight and
// lets go of the old storage, even when the answer is then false.
bool GameWorld::IsExpStorageFull() {
  const float now = Time::Now();
  // The life number is compared because a pooled object can be alive again as a different pick-up.
  const bool storageGone = !expStorageProp_ || !expStorageProp_->IsAliving() ||
                           expStorageProp_->Object().Life() != expStorageLife_ ||
                           glm::distance(expStorageProp_->FeetPosition(), CurrentPlayer->FeetPosition()) >
                               StaticDatas->PlayerVisibleRadius;
  if (now - lastExpStorageCheckTime_ < kStorageCheckSeconds || !storageGone) return false;
  lastExpStorageCheckTime_ = now;
  int count = 0;
  for (const Ref<Collider>& collider : AgentUtils::OverlapSolid(
           CurrentPlayer->FeetPosition(), StaticDatas->PlayerVisibleRadius, Layers->PropLayerMask)) {
    if (!collider) continue;
    Ref<PropBase> prop = collider->Object().GetComponent<PropBase>();
    if (prop && prop->Info.Action == PropAction::EXP) ++count;
  }
  expStorageProp_ = nullptr;
  return count >= StaticDatas->MaxExpPropCount;
}

void GameWorld::WorkDropQueue() {
  // The queue is taken out first, so drops added while this runs wait for the next call instead of
  // changing the list being walked. Without a hero the taken drops are discarded.
  std::vector<GameDropInfo> queue = std::move(gameDropInfos_);
  gameDropInfos_.clear();
  if (!CurrentPlayer) return;
  // An exception ends the batch: drops already made stay, and the rest go with the local queue.
  try {
    bool full = IsExpStorageFull();
    for (const GameDropInfo& drop : queue) {
      const int amount = drop.Info.IsResultAtDrop ? drop.Info.GetResult(LevelSpawnCount)
                                                  : (drop.Info.Params.empty() ? 0 : drop.Info.Params[0]);
      const bool experience = drop.Info.Action == PropAction::EXP;
      // Experience merges only into the storage's present life; a storage back in the pool takes nothing.
      const bool storageLive = expStorageProp_ && expStorageProp_->IsAliving() &&
                               expStorageProp_->Object().Life() == expStorageLife_;
      // The first experience drop becomes the storage and the later ones feed it. Amounts 5, 5 and
      // 10 make a storage of 5 that grows to 10 and then 20. If the storage cannot be made, the
      // later drops fall as ordinary pick-ups.
      if (experience && full) {
        const PropInfo* base = GameDataManager->GetPropInfo(kStorageRecord);
        if (!base) continue;
        PropInfo storage = base->Clone();
        storage.Params = {amount};
        storage.IsResultAtDrop = false;
        expStorageProp_ = DoDropProp(drop.Position, storage, true, drop.Master);
        expStorageLife_ = expStorageProp_ ? expStorageProp_->Object().Life() : 0;
        full = false;
      } else if (experience && storageLive) {
        if (expStorageProp_->Info.Params.empty()) expStorageProp_->Info.Params.push_back(0);
        expStorageProp_->Info.Params[0] += amount;
      } else {
        DoDropProp(drop.Position, drop.Info, drop.HaveTip, drop.Master);
      }
    }
  } catch (const std::exception& error) {
    Log::Error("The drops of this frame were lost: {}", error.what());
  }
}

void GameWorld::DoPlayerPick(float radius, PropAction action) {
  if (!CurrentPlayer) return;
  Ref<Agent> hero = CurrentPlayer;
  const Vector3 feet = hero->FeetPosition();
  const auto consider = [&](Ref<PropBase> prop) {
    if (!prop || !prop->IsAliving()) return;
    if (action != PropAction::All && action != prop->Info.Action) return;
    // Chests keep their own reach even in a sweep without a radius, so a distant chest stays where
    // it is.
    if (prop->Info.Action == PropAction::Chest &&
        glm::distance(prop->FeetPosition(), feet) >= StaticDatas->PlayerChestRadius) {
      return;
    }
    prop->DoPick(hero);
  };
  if (radius > 0) {
    for (const Ref<Collider>& collider : AgentUtils::OverlapSolid(feet, radius, Layers->PropLayerMask)) {
      if (collider) consider(collider->Object().GetComponent<PropBase>());
    }
  } else {
    for (Ref<PropBase> prop : BatchPool<PropBase>::All()) consider(prop);
  }
}

void GameWorld::OnPlayerPicked(Ref<PropBase> prop) {
  if (prop && prop->Info.Action == PropAction::EXP && expStorageProp_ &&
      expStorageProp_.Get() == prop.Get()) {
    // A collected storage is released at once, so that later experience is not added to a pick-up
    // already taken.
    expStorageProp_ = nullptr;
  }
}

// Actors of every group are returned, the hero possibly among them, so callers must filter by
// IsAliving and IsEnemy. The list is complete before a caller hurts anyone, so deaths do not
// disturb its loop.
std::vector<Ref<Agent>> GameWorld::EnemiesAroundHero(float radius) {
  std::vector<Ref<Agent>> found;
  if (!CurrentPlayer) return found;
  if (radius > 0) {
    for (const Ref<Collider>& collider :
         AgentUtils::OverlapSolid(CurrentPlayer->FeetPosition(), radius, Layers->CharacterLayerMask)) {
      if (Ref<Agent> actor = collider ? collider->Object().GetComponent<Agent>() : nullptr)
        found.push_back(actor);
    }
  } else {
    for (Ref<Agent> actor : BatchPool<Agent>::All()) found.push_back(actor);
  }
  return found;
}

void GameWorld::DoPlayerFreeze(float radius, float duration) {
  Ref<Agent> hero = CurrentPlayer;
  for (const Ref<Agent>& actor : EnemiesAroundHero(radius)) {
    if (actor && actor->IsAliving() && actor->IsEnemy()) {
      // A freeze is a hit of zero damage with a duration; DoPlayerDamage makes the same call with
      // damage and a duration of 0.
      actor->OnHurt(hero, 0.f, actor->BodyPosition(), -actor->Forward(), duration, true);
    }
  }
}

void GameWorld::DoPlayerDamage(float radius, float damage, bool isDrop) {
  Ref<Agent> hero = CurrentPlayer;
  for (const Ref<Agent>& actor : EnemiesAroundHero(radius)) {
    if (actor && actor->IsAliving() && actor->IsEnemy()) {
      actor->OnHurt(hero, damage, actor->BodyPosition(), -actor->Forward(), 0, isDrop);
    }
  }
}

}  // namespace drevomil
