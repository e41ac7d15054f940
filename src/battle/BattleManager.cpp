/*
 * Runs the battle's pooled effects, timed destroys, slow motion and attack records. Spawned
 * effects are noted in battleEffects_, so that OnDestroy can send back those still out. Timed
 * destroys wait in DestroyItems: AddDestroyItem queues them, OnDestroyUpdate counts them down, and
 * CleanupDestroyItems runs the leftovers at both ends of a battle. Attack records travel by value,
 * and AttackInfos keeps spare ones between Recycle and GetNewAttackInfo. Hooks and callbacks may
 * change the containers being walked, so the loops here work on copies or re-check their index.
 */
#include "battle/BattleManager.h"

#include <algorithm>

#include "battle/Agent.h"
#include "core/GamePoolManager.h"
#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/Time.h"
#include "engine/scene/SceneObject.h"

namespace drevomil {
namespace {

// A threshold, not a cap: when 128 listed effects are all still out, none is dropped and the list
// grows to 129.
inline constexpr std::size_t kEffectsBeforePrune = 128;

constexpr PerRun<BattleManager> instance;
struct AttackIds {
  int last = 0;
};
constexpr PerRun<AttackIds> attackIds;

}  // namespace

BattleManager& BattleManager::Current() { return *instance; }

// Post-increment, so the first id is 0. Constructing a record or taking a spare one draws the next
// id; a plain copy keeps its source's.
int BaseAttackInfo::GetNextId() { return attackIds->last++; }

BaseAttackInfo::BaseAttackInfo() : id(GetNextId()) { Reset(); }

// Takes over everything from other except the four fields saved here. The id is not among them, so
// after a copy both records carry the same one.
void BaseAttackInfo::Copy(const BaseAttackInfo& other) {
  const bool keptInitialised = IsInitialied;
  const bool keptEndure = endure;
  const int keptHitted = hittedAmount;
  std::string keptMessage = message;
  *this = other;
  IsInitialied = keptInitialised;
  endure = keptEndure;
  hittedAmount = keptHitted;
  message = std::move(keptMessage);
}

BaseAttackInfo BaseAttackInfo::Clone() const {
  BaseAttackInfo clone = BattleManager::Current().GetNewAttackInfo();
  clone.Copy(*this);
  return clone;
}

// Resets before storing, so that the spare in AttackInfos holds no actor references from its last
// use. The list stores a copy; the caller's record stays its own.
void BaseAttackInfo::Recycle() {
  Reset();
  BattleManager::Current().AttackInfos.push_back(*this);
}

void BaseAttackInfo::Reset() {
  mode = HurtMode::None;
  force = Vector3(0);
  point = Vector3(0);
  damage = 0;
  sender = nullptr;
  dataHolder = nullptr;
  weight = 0;
  effect = 0;
  anim.clear();
  faceAttacker = true;
  die = false;
  hint = 0;
  skipNormalizedTime = 0;
  transNormalizedTime = 0.1f;
  actionId = 0;
  hitIdx = 0;
  holdPosition = false;
  distance = 0;
  isSelfInflictedWound = false;
  sources.clear();
  hitBodyPart.clear();
  FxIdx = 0;
  this->FxInfo.reset();
  IsInitialied = false;
  strength = 1;
}

void AgentRegistry::Add(Ref<Agent> actor) {
  const int key = actor->UniqueId();
  if (key <= 0) {
    Log::Warning("Agent Add Failed {} -- {}", actor->Object().Name(), key);
    return;
  }
  if (Entities.contains(key)) Log::Info("Agent Add exists {} -- {}", actor->Object().Name(), key);
  Entities[key] = actor;
}

Ref<Agent> AgentRegistry::FindAgentById(int id) const {
  auto found = Entities.find(id);
  return found != Entities.end() ? found->second : nullptr;
}

void AgentRegistry::Del(int id) {
  auto found = Entities.find(id);
  if (found == Entities.end()) return;
  const Ref<Agent> actor = found->second;
  // The pause comes before the erase because IsVaild looks the actor up in Entities. Erasing by id
  // rather than through found stays correct even if PauseAI has changed the map.
  if (IsVaild(actor)) actor->PauseAI();
  Entities.erase(id);
}

bool AgentRegistry::IsVaild(Ref<Agent> actor) const {
  if (!actor || !actor->Object().IsActiveInHierarchy()) return false;
  auto found = Entities.find(actor->UniqueId());
  return found != Entities.end() && found->second;
}

// Null tags let every living, active actor through; an empty list lets none through, since no tag
// can be found in it.
void AgentRegistry::ForEachLive(const std::vector<std::string>* tags, void (Agent::*hook)()) {
  // A hook may add or take out actors, so it walks a copy.
  std::vector<Ref<Agent>> actors;
  for (const auto& [id, actor] : Entities) {
    if (!actor || !actor->IsAliving() || !actor->Object().IsActiveInHierarchy()) continue;
    if (tags && std::ranges::find(*tags, actor->Object().Tag()) == tags->end()) continue;
    actors.push_back(actor);
  }
  for (const Ref<Agent>& actor : actors)
    if (actor) (actor.Get()->*hook)();
}

void AgentRegistry::PasueAll(const std::vector<std::string>* tags) { ForEachLive(tags, &Agent::PauseAI); }
void AgentRegistry::ResumeAll(const std::vector<std::string>* tags) { ForEachLive(tags, &Agent::ResumeAI); }

float BattleManager::GameDeltaTime() const { return Time::kFixedStep; }

Ref<SceneObject> BattleManager::GameFxSpawner(const Prefab& prefab, const Vector3& position,
                                              const Quaternion& rotation, float life) {
  if (!prefab) return nullptr;
  Ref<SceneObject> made = GamePoolManager::instance->Spawn(prefab, position, rotation);
  KeepEffectForBattle(made);
  if (made && life > 0) GameFxDespawner(made, life);
  return made;
}

Ref<SceneObject> BattleManager::GameFxSpawner(std::string_view path, const Vector3& position,
                                              const Quaternion& rotation, float life) {
  Ref<SceneObject> made = GamePoolManager::instance->Spawn(path, position, rotation);
  KeepEffectForBattle(made);
  if (made && life > 0) GameFxDespawner(made, life);
  return made;
}

void BattleManager::KeepEffectForBattle(Ref<SceneObject> effect) {
  if (!effect) return;
  // Those back in the pool are let go now and then, so that a long battle keeps a short list.
  if (battleEffects_.size() >= kEffectsBeforePrune) {
    std::erase_if(battleEffects_, [](const Ref<SceneObject>& kept) {
      return !kept || !GamePoolManager::instance->IsSpawned(kept);
    });
  }
  if (std::ranges::find(battleEffects_, effect) == battleEffects_.end()) battleEffects_.push_back(effect);
}

void BattleManager::GameFxDespawner(Ref<SceneObject> object, float delay) {
  if (!object || !GamePoolManager::instance->IsSpawned(object)) return;
  GamePoolManager::instance->Despawn(object, delay);
}

// Everything is hearable without a player. The limit itself is outside: at the default of 30, a
// sound 29.9 units away is heard and one at 30 is not.
bool BattleManager::IsPlayerHearable(const Vector3& position) const {
  if (!Player) return true;
  return glm::distance(Player->Object().Position(), position) < static_cast<float>(PlayerVisibleDistiance);
}

bool BattleManager::IsPlayerVisible(const Vector3&, float) const { return !IsPlayerNeverVisible; }

BaseAttackInfo BattleManager::CreateAttackInfo(Ref<Agent> sender, int actionId, int hitIdx, float strength,
                                               Ref<Agent> dataHolder) {
  BaseAttackInfo info = GetNewAttackInfo();
  info.sender = sender;
  info.actionId = actionId;
  info.hitIdx = hitIdx;
  info.strength = strength;
  info.dataHolder = dataHolder;
  return info;
}

BaseAttackInfo BattleManager::GetNewAttackInfo() {
  if (AttackInfos.empty()) return CreateNewAttackInfo();
  BaseAttackInfo info = AttackInfos.back();
  AttackInfos.pop_back();
  info.id = BaseAttackInfo::GetNextId();
  return info;
}

BaseAttackInfo BattleManager::CreateNewAttackInfo() { return BaseAttackInfo(); }

int BattleManager::AddDestroyItem(DestroyType type,
                                  std::variant<std::monostate, Ref<SceneObject>, Ref<Agent>> instance,
                                  float seconds, std::function<void()> callback) {
  DestroyItem item;
  item.Id = nextDestroyId_++;
  item.Instance = std::move(instance);
  item.Seconds = seconds;
  item.Type = type;
  item.Callback = std::move(callback);
  DestroyItems.push_back(std::move(item));
  return DestroyItems.back().Id;
}

// Only marks the entry, so that a callback can cancel another item while OnDestroyUpdate walks the
// list by index. The marked entry is dropped on the next pass and its Callback is not run.
void BattleManager::RemoveDestroyItem(int id) {
  auto found = std::ranges::find_if(DestroyItems, [id](const DestroyItem& item) { return item.Id == id; });
  if (found != DestroyItems.end()) found->IsDestroyed = true;
}

namespace {

// True while the target still exists. An item whose target is gone, or that was added with none,
// is dropped without running its Callback.
bool HasInstance(const DestroyItem& item) {
  if (const auto* object = std::get_if<Ref<SceneObject>>(&item.Instance)) return static_cast<bool>(*object);
  if (const auto* actor = std::get_if<Ref<Agent>>(&item.Instance)) return static_cast<bool>(*actor);
  return false;
}

}  // namespace

// Callback runs first, while the target is still in place. ForceDestroy is kept for actors still
// enabled and alive, so one that died in the meantime is left alone.
void BattleManager::DoDestroyItem(DestroyItem& item) {
  if (item.Callback) item.Callback();
  if (item.Type != DestroyType::Entity) {
    if (const auto* object = std::get_if<Ref<SceneObject>>(&item.Instance)) GameFxDespawner(*object, 0);
    return;
  }
  if (const auto* actor = std::get_if<Ref<Agent>>(&item.Instance)) {
    if (*actor && (*actor)->IsActiveAndEnabled() && (*actor)->IsAliving()) (*actor)->ForceDestroy();
  }
}

void BattleManager::CleanupDestroyItems() {
  // A callback may add items; those wait for the next battle's clean list.
  std::vector<DestroyItem> items = std::move(DestroyItems);
  DestroyItems.clear();
  // Remaining time does not matter here: each item that has a target and is not cancelled runs
  // now, newest first.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (HasInstance(*item) && !item->IsDestroyed) DoDestroyItem(*item);
  }
}

void BattleManager::OnAwake() {
  GameSlowDownCount = 0;
  GameSlowDownScale = 0.05f;
  FixedUpdateCount = 0;
}

void BattleManager::OnStart() {
  Entities.clear();
  // Runs what callbacks added during the cleanup of the last OnDestroy, before the new roots are
  // made.
  CleanupDestroyItems();
  BulletObjects = SceneObject::Create("BulletObjects");
  EffectObjects = SceneObject::Create("EffectObjects");
  AttackInfos.clear();
}

// A positive GameSlowDownCount is stepped down to zero: with 3, two steps set GameSlowDownScale
// and the third sets 1. A negative count ends slow motion at once if the scale is below 1, then
// returns to 0. IsIgnoreAllSlow skips both.
void BattleManager::OnFixedUpdate() {
  if (!IsIgnoreAllSlow) {
    if (GameSlowDownCount > 0) {
      const int before = GameSlowDownCount--;
      Time::SetScale(before == 1 ? 1 : GameSlowDownScale);
    } else if (GameSlowDownCount < 0 && Time::Scale() < 1) {
      Time::SetScale(1);
      GameSlowDownCount = 0;
    }
  }
  ++FixedUpdateCount;
}

void BattleManager::OnDestroyUpdate() {
  const float dt = GameDeltaTime();
  // Walks backwards, so that erasing entry i leaves the ones still to visit in place, and items
  // that a callback appends wait for the next step.
  for (std::size_t i = DestroyItems.size(); i-- > 0;) {
    if (i >= DestroyItems.size()) continue;
    DestroyItem& item = DestroyItems[i];
    if (!HasInstance(item) || item.IsDestroyed) {
      DestroyItems.erase(DestroyItems.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    item.Seconds -= dt;
    if (item.Seconds <= 0) {
      // Moved out and erased before it runs, because the callback may grow DestroyItems and so
      // invalidate the reference item.
      DestroyItem due = std::move(item);
      DestroyItems.erase(DestroyItems.begin() + static_cast<std::ptrdiff_t>(i));
      DoDestroyItem(due);
    }
  }
}

void BattleManager::OnDestroy() {
  Entities.clear();
  ActorManager.PasueAll();
  ActorManager.Clear();
  CleanupDestroyItems();
  for (const Ref<SceneObject>& effect : battleEffects_) GameFxDespawner(effect, 0);
  battleEffects_.clear();
  // The roots of a battle's bullets and effects go with it.
  if (BulletObjects) drevomil::Destroy(BulletObjects);
  if (EffectObjects) drevomil::Destroy(EffectObjects);
}

}  // namespace drevomil
