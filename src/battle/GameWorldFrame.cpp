// The battle driver's frame: clocks, the hero's movement, regeneration, contact damage, the magnet and the
// queues; its effect, hit-number and on-screen helpers.
#include <algorithm>
#include <cmath>

#include "battle/Agent.h"
#include "battle/BattleManager.h"
#include "battle/BattlePort.h"
#include "battle/GameWorld.h"
#include "core/GameHelper.h"
#include "core/GamePoolManager.h"
#include "core/Layers.h"
#include "core/audio/SoundFxManager.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "profile/QuestsManager.h"
#include "profile/UserData.h"

namespace drevomil {
namespace {

// Lifts the sweep sphere's underside this far above the feet, so that the cast does not begin in
// contact with the floor.
inline constexpr float kSweepSkin = 0.05f;
// The gap kept between the hero and an obstacle. A hit nearer than this leaves the hero where it
// stands.
inline constexpr float kStopShort = 0.1f;
inline constexpr float kRegenTick = 1;
inline constexpr float kContactDanger = 0.2f;
inline constexpr int kSurvivalPeriod = 60;

bool IsPlaying() { return BattlePort.IsWired() && BattlePort->State() == GameState::Playing; }

}  // namespace

void GameWorld::Update() {
  // Counted ahead of the suspension test and in real time, so it keeps growing while the world is
  // suspended, unlike BattleDuration and GameTime.
  if (IsPlaying()) GameDataManager->TotalPlayDuration += Time::RealDelta();
  if (IsSuspended) return;
  const float dt = GameHelper::deltaTime();
  if (IsPlaying()) BattleDuration += dt;
  if (Ref<Camera> camera = MainCamera()) BattleEulerAngles = EulerAngles(camera->Object().Rotation());
  ++GameHelper::GameFrameCount();
  GameTime += dt;
  BattleManager::Current().OnUpdate();
  if (CurrentPlayer) {
    if (Ref<SoundFxManager> sounds = SoundFxManager::Instance())
      sounds->Object().SetPosition(CurrentPlayer->Object().Position());
    HeroFrame(*CurrentPlayer);
  }
  // Credits one whole interval each time it fires and restarts from the present moment. The excess
  // of a late frame is not carried into the next interval.
  if (!UserData->AccumulativeBattleTimeOver && IsRunning() &&
      Time::Now() - lastAddBattleTimeTime_ >= addBattleTimeInterval_) {
    UserData->AddAccumulativeBattleTime(addBattleTimeInterval_);
    lastAddBattleTimeTime_ = Time::Now();
  }
}

void GameWorld::FixedUpdate() {
  if (IsSuspended) return;
  BattleManager::Current().OnFixedUpdate();
  BattleManager::Current().OnDestroyUpdate();
}

void GameWorld::LateUpdate() {
  if (!IsSuspended) BattleManager::Current().OnLateUpdate();
}

// Runs after the managers' update. Contact damage can end the hero's life or the object itself, so
// the steps after it test `keep` again instead of relying on the check at the top.
void GameWorld::HeroFrame(Agent& hero) {
  Ref<Agent> keep(&hero);
  MoveHero(hero);
  if (hero.IsAliving() && !hero.IsLevelUpChecking) {
    const int seconds = static_cast<int>(std::floor(BattleDuration));
    // The test holds for every frame of a matching second, so the same minute count is sent
    // repeatedly: 0 in the first second, and 2 from 120 s until just before 121 s.
    if (seconds % kSurvivalPeriod == 0 && hero.SoulInfo && hero.SoulInfo->WeaponIds) {
      for (int id : *hero.SoulInfo->WeaponIds) {
        QuestsManager->OnQuestEvent(CompleteType::Live, id, seconds / kSurvivalPeriod, false);
      }
    }
    Regenerate(hero);
    ContactDamage(hero);
    if (keep && keep->IsAliving()) {
      DoPlayerPick(hero.StatsInfo.magnet * StaticDatas->PlayerMagnetToRadius, PropAction::All);
    }
    if (!Chests.empty()) {
      // Copied out before the erase, which would leave a reference to the front element dangling.
      // One chest is shown per frame, and the rest wait their turn.
      const PropInfo chest = Chests.front();
      Chests.erase(Chests.begin());
      if (BattlePort.IsWired()) BattlePort->ShowChestPanel(chest);
    }
    if (!gameDropInfos_.empty()) WorkDropQueue();
  }
  if (keep && BattlePort.IsWired()) BattlePort->UpdatePlayerHPBar(keep);
}

// The step scales with the stick's length, so half a tilt gives half the speed. The body is swept
// along the step to keep a fast hero from passing through thin obstacles.
void GameWorld::MoveHero(Agent& hero) {
  const float strength = glm::length(TouchJoystickDir);
  if (strength <= 0 || !hero.IsAliving()) return;
  const float dt = GameHelper::deltaTime();
  const Vector3 delta = TouchJoystickDir * hero.Speed() * dt;
  const float length = glm::length(delta);
  if (length > 0) {
    const Vector3 direction = delta / length;
    const Vector3 origin = hero.FeetPosition() + Vector3(0, 1, 0) * (hero.BodyRadius + kSweepSkin);
    const RaycastHit hit = Physics::SphereCast(origin, hero.BodyRadius, direction, length,
                                               Layers->ObstacleLayerMasks, Triggers::Ignore);
    if (!hit) {
      hero.Object().Translate(delta);
    } else if (hit.distance >= kStopShort) {
      // Goes up to the obstacle less the gap: a hit at 0.6 moves the hero 0.5. The rest of the
      // step is dropped, with no slide along the surface.
      hero.Object().Translate(direction * (hit.distance - kStopShort));
    }
  }
  // Outside the movement test, so a blocked hero still turns towards the stick.
  const Quaternion look = LookRotation(TouchJoystickDir);
  // The share of the remaining turn made in this frame: 0.02 s at a turn speed of 10 gives 0.2.
  // The clamp stops a long frame from overshooting.
  hero.Object().SetRotation(
      Slerp(hero.Object().Rotation(), look, std::clamp(dt * hero.TurnSpeed(), 0.f, 1.f)));
}

// Heals in whole points and carries the fraction over. With regen 0.4 the ticks store 0.4, 0.8,
// then 1.2, which heals 1 and leaves 0.2.
void GameWorld::Regenerate(Agent& hero) {
  if (GameTime - lastRecoverHPTime_ < kRegenTick || hero.StatsInfo.regen <= 0) return;
  lastRecoverHPTime_ = GameTime;
  lastRecoverHP_ += hero.StatsInfo.regen;
  if (lastRecoverHP_ < 1) return;
  const float whole = std::floor(lastRecoverHP_);
  lastRecoverHP_ -= whole;
  const float before = hero.Health;
  hero.Health = std::clamp(hero.Health + whole, 0.f, hero.MaxHealth());
  // Measured after the clamp, so points that exceed the maximum health do not count towards the
  // quests.
  const int gained = static_cast<int>(std::floor(hero.Health - before));
  if (gained > 0) {
    QuestsManager->OnQuestEvent(CompleteType::HealthRecover, -1, gained, true);
    QuestsManager->OnQuestEvent(CompleteType::TotalHealthRecover, -1, gained, true);
  }
}

void GameWorld::ContactDamage(Agent& hero) {
  if (!hero.IsDamageable()) return;
  Ref<Agent> keep(&hero);
  // A hit may kill, and a death changes the map; the walk goes over a copy.
  const std::vector<Ref<Agent>> enemies = [&] {
    std::vector<Ref<Agent>> all;
    all.reserve(currentEnemies.size());
    for (const auto& [id, enemy] : currentEnemies) all.push_back(enemy);
    return all;
  }();
  for (const Ref<Agent>& enemy : enemies) {
    if (!keep) return;
    // The copy may hold enemies that were removed earlier in this same walk.
    if (!enemy || enemy->IsMoveRestricted()) continue;
    Vector3 flat = hero.FeetPosition() - enemy->FeetPosition();
    flat.y = 0;
    // Compares the enemy's reach with the gap between the two bodies on the ground plane. Centres
    // 2 apart with radii of 0.8 each leave 0.4, so a reach of 0.5 hits.
    if (enemy->AttackMaxRadius > glm::length(flat) - enemy->BodyRadius - hero.BodyRadius) {
      hero.OnHurt(enemy, enemy->StatsInfo.power, hero.BodyPosition(), Normalized(flat), 0, false);
      hero.DangerDuration = kContactDanger;
    }
  }
}

Ref<SceneObject> GameWorld::SpawnEffect(std::string_view path, const Vector3& position,
                                        const Quaternion& rotation, float life) {
  if (path.empty()) return nullptr;
  // The pool is asked by bare name. For a path without a slash, npos + 1 wraps to 0 and the whole
  // path is the name.
  const std::string_view name = path.substr(path.find_last_of('/') + 1);
  Ref<SceneObject> made;
  if (GamePoolManager::instance->IsPrefabExists(name)) {
    made = GamePoolManager::instance->Spawn(path, position, rotation);
  } else if (const Prefab prefab = Prefab::Find(path)) {
    made = GamePoolManager::instance->Spawn(prefab, position, rotation);
  }
  BattleManager::Current().KeepEffectForBattle(made);
  // A life of zero or less schedules no despawn here.
  if (made && life > 0) GamePoolManager::instance->Despawn(made, life);
  return made;
}

Ref<SceneObject> GameWorld::SpawnEffect(const Prefab& prefab, const Vector3& position,
                                        const Quaternion& rotation, float life) {
  if (!prefab) return nullptr;
  Ref<SceneObject> made = GamePoolManager::instance->Spawn(prefab, position, rotation);
  BattleManager::Current().KeepEffectForBattle(made);
  if (made && life > 0) GamePoolManager::instance->Despawn(made, life);
  return made;
}

void GameWorld::SpawnHitNumber(Ref<Agent>, const Vector3& hitPoint, int damage) {
  if (BattlePort.IsWired()) BattlePort->SpawnHitTip(hitPoint, damage);
}

bool GameWorld::IsInView(const Vector3& worldPos, Vector3& viewPos) {
  Ref<Camera> camera = MainCamera();
  if (!camera) {
    viewPos = Vector3(0);
    return false;
  }
  viewPos = camera->WorldToViewportPoint(worldPos);
  // A point behind the camera projects mirrored, so both axes are flipped back: 0.3 becomes 0.7.
  // `viewPos` is filled in even when the result is false.
  if (viewPos.z < 0) {
    viewPos.x = 1 - viewPos.x;
    viewPos.y = 1 - viewPos.y;
  }
  const Vector3 toPoint = worldPos - camera->Object().Position();
  // Needed as well as the range test, since the flipped coordinates of a point behind the camera
  // can still fall within 0 to 1.
  if (glm::dot(camera->Object().Forward(), toPoint) <= 0) return false;
  return viewPos.x >= 0 && viewPos.x <= 1 && viewPos.y >= 0 && viewPos.y <= 1;
}

}  // namespace drevomil
