/// The battle's service object for the whole run: pooled effects with timed returns, a slow-motion
/// stepper and timed destroys counted in physics steps, recycled attack records, an actor registry and the
/// switches that other services read. The battle driver calls its hooks.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/PerRun.h"
#include "engine/assets/Prefab.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace drevomil {

class Agent;

enum class DestroyType { Object, Entity };
enum class NetworkType { Client, Server };
enum class HurtMode { None, Hit, Hurt, Fall, Float, Break, Special, Act };

/// One timed destroy.
struct DestroyItem {
  int Id = 0;
  /// A scene object, or an actor for `Entity`.
  std::variant<std::monostate, Ref<SceneObject>, Ref<Agent>> Instance;
  float Seconds = 0;
  DestroyType Type = DestroyType::Object;
  std::function<void()> Callback;
  /// Cancelled.
  bool IsDestroyed = false;
};

struct FxInfo {
  std::string point;
  std::string effect;
  std::string sound;
  float stay = 3;
};

/// One attack, recycled through the battle manager.
struct BaseAttackInfo {
  static int GetNextId();
  BaseAttackInfo();

  void Copy(const BaseAttackInfo& other);
  BaseAttackInfo Clone() const;
  void Recycle();
  void Reset();

  bool IsInitialied = false;
  int id = 0;
  HurtMode mode = HurtMode::None;
  Vector3 force{0};
  int damage = 0;
  Vector3 point{0};
  Ref<Agent> sender;
  Ref<Agent> dataHolder;
  int weight = 0;
  int effect = 0;
  std::string anim;
  bool die = false;
  int hint = 0;
  bool endure = false;
  bool faceAttacker = true;
  float skipNormalizedTime = 0;
  float transNormalizedTime = 0.1f;
  int actionId = 0;
  int hitIdx = 0;
  int hittedAmount = 0;
  bool holdPosition = false;
  std::string message;
  float distance = 0;
  bool isSelfInflictedWound = false;
  std::string sources;
  std::string hitBodyPart;
  int FxIdx = 0;
  std::optional<drevomil::FxInfo> FxInfo;
  float strength = 1;
};

/// Actors by their unique id.
class AgentRegistry {
 public:
  void Add(Ref<Agent> actor);
  Ref<Agent> FindAgentById(int id) const;
  /// Pauses the actor's mind, when it is still valid, as it leaves.
  void Del(int id);
  bool IsVaild(Ref<Agent> actor) const;
  /// Over the living actors of active objects; with tags, only those whose object has one of them.
  void PasueAll(const std::vector<std::string>* tags = nullptr);
  void ResumeAll(const std::vector<std::string>* tags = nullptr);
  void StopAll() { PasueAll(); }
  void Clear() { Entities.clear(); }

  std::map<int, Ref<Agent>> Entities;

 private:
  void ForEachLive(const std::vector<std::string>* tags, void (Agent::*hook)());
};

class BattleManager {
 public:
  /// The one instance; the shell makes it at start-up, and it is made on first use elsewhere.
  static BattleManager& Current();

  virtual ~BattleManager() = default;

  virtual float GameDeltaTime() const;
  virtual Ref<SceneObject> GameFxSpawner(const Prefab& prefab, const Vector3& position,
                                         const Quaternion& rotation, float life = 0);
  virtual Ref<SceneObject> GameFxSpawner(std::string_view path, const Vector3& position,
                                         const Quaternion& rotation, float life = 0);
  /// Back to the pool after `delay` seconds; an object that the pool did not make is left alone.
  virtual void GameFxDespawner(Ref<SceneObject> object, float delay);
  /// The effect goes back to the pool when the battle ends, if it is still out then.
  void KeepEffectForBattle(Ref<SceneObject> effect);
  virtual bool IsPlayerHearable(const Vector3& position) const;
  virtual bool IsPlayerVisible(const Vector3& position, float duration) const;
  virtual BaseAttackInfo CreateAttackInfo(Ref<Agent> sender, int actionId, int hitIdx, float strength,
                                          Ref<Agent> dataHolder);
  virtual BaseAttackInfo GetNewAttackInfo();
  virtual BaseAttackInfo CreateNewAttackInfo();
  virtual int AddDestroyItem(DestroyType type,
                             std::variant<std::monostate, Ref<SceneObject>, Ref<Agent>> instance,
                             float seconds, std::function<void()> callback);
  virtual void RemoveDestroyItem(int id);
  virtual void DoDestroyItem(DestroyItem& item);
  virtual void CleanupDestroyItems();

  float DeltaTime() const { return GameDeltaTime(); }

  // Hooks of the battle driver.
  void OnAwake();
  void OnStart();
  void OnUpdate() {}
  void OnFixedUpdate();
  void OnDestroyUpdate();
  void OnLateUpdate() {}
  void OnDestroy();

  int GameSlowDownCount = 0;
  float GameSlowDownScale = 0.05f;
  bool IsIgnoreAllSlow = false;
  bool IsEnableEffects = true;
  bool IsEnableSounds = true;
  bool IsPlayerNeverVisible = false;
  bool IsCheckPlayerVisible = true;
  /// World units.
  int PlayerVisibleDistiance = 30;
  drevomil::NetworkType NetworkType = NetworkType::Client;
  std::vector<DestroyItem> DestroyItems;
  Ref<SceneObject> BulletObjects;
  Ref<SceneObject> EffectObjects;
  Ref<Agent> Player;
  int FixedUpdateCount = 0;
  int FixedUpdateInterval = 1;
  AgentRegistry ActorManager;
  std::vector<Ref<Agent>> Entities;
  std::vector<BaseAttackInfo> AttackInfos;

 private:
  int nextDestroyId_ = 1;
  /// Effects spawned in this battle; some may have gone back to the pool already.
  std::vector<Ref<SceneObject>> battleEffects_;
};

}  // namespace drevomil
