// An actor's weapons and equipment, what pick-ups do to the hero, and his rise in level.
#include <algorithm>
#include <cmath>

#include "battle/Agent.h"
#include "battle/AgentUtils.h"
#include "battle/BattlePort.h"
#include "battle/GameWorld.h"
#include "combat/BulletAgent.h"
#include "core/GameEventManager.h"
#include "core/MathUtils.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/assets/Resources.h"
#include "profile/QuestsManager.h"
#include "profile/UserData.h"

namespace drevomil {
namespace {

inline constexpr float kLevelUpEffectLife = 3;
/// Game seconds that the battle runs between two levels of one rise.
inline constexpr float kBetweenLevels = 0.1f;

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

void RefreshSlots(const Agent& agent) {
  if (!agent.IsPlayer() || !BattlePort.IsWired()) return;
  BattlePort->UpdatePlayerSlots(agent.slotWeapons, WeaponType::Weapon);
}

}  // namespace

// Mounts a weapon or puts on equipment; an id the actor already has goes to the upgrade path
// instead. A weapon returns its record whether new or upgraded. Equipment returns its record only
// if it was already worn, so null stands for a newly worn piece as well as for an unknown id or a
// prefab that cannot be made.
std::shared_ptr<WeaponInfo> Agent::EquipWeapon(int weaponId) {
  if (IsPlayer() && !Contains(UserData->GainedWeaponIds, weaponId)) {
    UserData->GainedWeaponIds.push_back(weaponId);
    UserData->NewGainedWeaponIds.push_back(weaponId);
  }
  std::optional<WeaponInfo> info = GameDataManager->GetWeaponInfo(weaponId, 0);
  if (!info) return nullptr;
  if (info->weaponType != WeaponType::Equip) {
    auto mounted = std::ranges::find_if(weapons, [&](const Ref<BulletAgent>& weapon) {
      return weapon && weapon->Info && weapon->Info->ID == weaponId;
    });
    std::shared_ptr<WeaponInfo> record;
    if (mounted != weapons.end()) {
      UpgradeWeapon(*mounted);
      record = (*mounted)->Info;
    } else {
      const std::string path = std::string(Texts::WeaponPath) +
                               (info->prefabName.empty() ? std::to_string(info->ID) : info->prefabName);
      const Prefab prefab = Prefab::Find(path);
      if (!prefab) return nullptr;
      Ref<SceneObject> made = Instantiate(prefab, BodyPosition(), Object().Rotation(), &Object());
      Ref<BulletAgent> weapon = made ? made->GetComponent<BulletAgent>() : nullptr;
      if (!weapon) {
        if (made) drevomil::Destroy(made);
        return nullptr;
      }
      // info is moved from here and must not be read afterwards. The mounted weapon and its slot
      // share this one record, which is how an upgrade reaches both.
      record = std::make_shared<WeaponInfo>(std::move(*info));
      weapon->Owner = this;
      weapon->Info = record;
      weapon->Init();
      weapons.push_back(weapon);
      slotWeapons.push_back(record);
      QuestsManager->OnQuestEvent(CompleteType::WeaponCount, -1, static_cast<int>(slotWeapons.size()), false);
    }
    RefreshSlots(*this);
    return record;
  }
  std::shared_ptr<WeaponInfo> upgraded;
  auto worn = std::ranges::find_if(slotEquips, [&](const auto& equip) { return equip->ID == weaponId; });
  if (worn != slotEquips.end()) {
    UpgradeEquip(**worn);
    upgraded = *worn;
  } else {
    // A new piece adds its whole record to the stats once, while a worn one adds level entries
    // through UpgradeEquip. The stats are read from the stored record because info has been moved
    // from.
    slotEquips.push_back(std::make_shared<WeaponInfo>(std::move(*info)));
    AgentUtils::ApplyToStats(*this, *slotEquips.back());
  }
  if (IsPlayer() && BattlePort.IsWired()) BattlePort->UpdatePlayerSlots(slotEquips, WeaponType::Equip);
  // The weapons are told even if no level was gained. The walk uses a copy so that it stays valid
  // should OnInfoChanged alter the list.
  const std::vector<Ref<BulletAgent>> mounted = weapons;
  for (const Ref<BulletAgent>& weapon : mounted) {
    if (weapon) weapon->OnInfoChanged();
  }
  return upgraded;
}

// Asks for the next level; the callback adds the level entry it is given to the actor's stats. The
// quest event goes out only when the level was accepted, but OnInfoChanged runs in both cases.
void Agent::UpgradeWeapon(Ref<BulletAgent> weapon) {
  if (!weapon || !weapon->Info || !weapon->Info->IsWeaponUpgradeable()) return;
  WeaponInfo& info = *weapon->Info;
  if (info.UpdateWeaponLevel(
          info.level + 1, [this](const WeaponLevelInfo& entry) { AgentUtils::ApplyToStats(*this, entry); })) {
    QuestsManager->OnQuestEvent(CompleteType::UpgradeWeapon, info.ID, info.level, false);
  }
  weapon->OnInfoChanged();
}

// Leaves telling the weapons to EquipWeapon, which does it for new and upgraded pieces alike.
// False means that the piece is not upgradeable or that the next level was refused.
bool Agent::UpgradeEquip(WeaponInfo& info) {
  if (!info.IsWeaponUpgradeable()) return false;
  if (!info.UpdateWeaponLevel(
          info.level + 1, [this](const WeaponLevelInfo& entry) { AgentUtils::ApplyToStats(*this, entry); })) {
    return false;
  }
  QuestsManager->OnQuestEvent(CompleteType::UpgradeWeapon, info.ID, info.level, false);
  return true;
}

std::shared_ptr<WeaponInfo> Agent::GetSlotInfo(int weaponId) const {
  for (const auto& info : slotWeapons) {
    if (info->ID == weaponId) return info;
  }
  for (const auto& info : slotEquips) {
    if (info->ID == weaponId) return info;
  }
  return nullptr;
}

void Agent::UnequipWeapon(int weaponId) {
  auto slot = std::ranges::find_if(slotWeapons, [&](const auto& info) { return info->ID == weaponId; });
  if (slot == slotWeapons.end()) return;
  slotWeapons.erase(slot);
  auto mounted = std::ranges::find_if(weapons, [&](const Ref<BulletAgent>& weapon) {
    return weapon && weapon->Info && weapon->Info->ID == weaponId;
  });
  if (mounted == weapons.end()) return;
  // This copy keeps the weapon reachable once its list entry is erased. The entry goes first, so
  // that the list does not hold a destroyed weapon.
  Ref<BulletAgent> weapon = *mounted;
  weapons.erase(mounted);
  drevomil::Destroy(Ref<SceneObject>(&weapon->Object()));
}

int Agent::WeaponSlotEmptyCount() const {
  return std::max(0, StaticDatas->MaxSlotWeaponCount - static_cast<int>(slotWeapons.size()));
}

int Agent::EquipSlotEmptyCount() const {
  return std::max(0, StaticDatas->MaxSlotEquipCount - static_cast<int>(slotEquips.size()));
}

void Agent::OnDropPicked(const PropInfo& info, int result) {
  Ref<GameWorld> world = GameWorld::Instance();
  if (!IsPlayer() || !IsAliving() || !world) return;
  const std::vector<int>& p = info.Params;
  const auto param = [&](std::size_t i) { return i < p.size() ? p[i] : 0; };
  switch (info.Action) {
    case PropAction::EXP: {
      float amount = static_cast<float>(info.IsResultAtDrop ? result : param(0));
      // A second parameter makes the amount grow in steps with the spawn count. For {5, 10} and
      // LevelSpawnCount 24 the factor is ceil(25 / 10) = 3, giving 15, and a growth of 1.5 turns
      // that into floor(22.5) = 22. The zero test guards the division.
      if (!info.IsResultAtDrop && p.size() == 2 && p[1] != 0) {
        amount *= std::ceil(static_cast<float>(world->LevelSpawnCount + 1) / static_cast<float>(p[1]));
      }
      CheckLevelUp(static_cast<int>(std::floor(StatsInfo.growth * amount)));
      break;
    }
    case PropAction::Coin:
      // greed is a bonus on top of 1, unlike growth, which multiplies directly: 10 coins at greed
      // 0.25 give floor(12.5) = 12.
      world->LevelRewardCoinCount +=
          static_cast<int>(std::floor((StatsInfo.greed + 1) * static_cast<float>(param(0))));
      break;
    case PropAction::Luck:
      StatsInfo.luck += static_cast<float>(param(0)) * MathUtils::PercentParamToFloat;
      break;
    case PropAction::Magnet:
      world->DoPlayerPick(static_cast<float>(param(0)), static_cast<PropAction>(param(1)));
      break;
    case PropAction::Freeze:
      world->DoPlayerFreeze(static_cast<float>(param(0)), static_cast<float>(param(1)));
      break;
    case PropAction::Damage:
      // The last argument is false only when there are exactly three parameters and the third is
      // not 1: {50, 8} passes true, {50, 8, 0} passes false.
      world->DoPlayerDamage(static_cast<float>(param(0)), static_cast<float>(param(1)),
                            p.size() == 3 ? p[2] == 1 : true);
      break;
    case PropAction::CoinPower:
      StatsInfo.greed += static_cast<float>(param(0)) * MathUtils::PercentParamToFloat;
      break;
    case PropAction::HP:
      Health = std::clamp(Health + static_cast<float>(param(0)), 0.f, MaxHealth());
      break;
    case PropAction::Chest:
      world->Chests.push_back(info);
      break;
    default:
      break;
  }
}

// The experience is added in all cases. A rise that is already running reads Exp again before each
// level and so uses the new amount; in a suspended world it waits for a later call.
void Agent::CheckLevelUp(int exp) {
  const bool running = IsLevelUpChecking;
  Exp += exp;
  Ref<GameWorld> world = GameWorld::Instance();
  const bool suspended = world && world->IsSuspended;
  if (running || Exp < UserData->GetPlayerUpdateExp(StatsInfo.level) || suspended) {
    GameEventManager::TriggerEvent(GameEvents::LevelUpInfo, Ref<Agent>(this));
    return;
  }
  StartRoutine(DoCheckLevelUp());
}

Routine Agent::DoCheckLevelUp() {
  IsLevelUpChecking = true;
  if (BattlePort.IsWired()) BattlePort->GamePause();
  while (IsAliving() && Exp >= UserData->GetPlayerUpdateExp(StatsInfo.level)) {
    // The cost depends on the level, so it is paid before the level goes up. With 250 Exp and
    // costs of 100 and then 120, two levels are gained and 30 is kept.
    Exp -= UserData->GetPlayerUpdateExp(StatsInfo.level);
    StatsInfo.level += 1;
    // A levelUpFactor of 5 strengthens the soul at levels 5, 10, 15 and so on, with the first
    // entry each time. The test for a factor above 0 has to precede the remainder.
    if (SoulInfo && SoulInfo->IsSoulUpgradeable() && SoulInfo->levelUpFactor > 0 && SoulInfo->levels &&
        !SoulInfo->levels->empty() && StatsInfo.level % SoulInfo->levelUpFactor == 0) {
      AgentUtils::ApplyToStats(*this, SoulInfo->levels->front());
      SoulInfo->level += 1;
    }
    GameEventManager::TriggerEvent(GameEvents::LevelUp, Ref<Agent>(this));
    Ref<GameWorld> world = GameWorld::Instance();
    if (LevelUpEffect && world)
      world->SpawnEffect(LevelUpEffect, FeetPosition(), Quaternion(1, 0, 0, 0), kLevelUpEffectLife);
    // While this is set, AgentManager moves no actors and CheckLevelUp starts no new rise.
    if (world) world->IsSuspended = true;
    co_await WaitSeconds(kBetweenLevels);
  }
  if (BattlePort.IsWired()) BattlePort->GameResume();
  IsLevelUpChecking = false;
}

}  // namespace drevomil
