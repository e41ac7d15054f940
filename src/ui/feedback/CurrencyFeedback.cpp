/*
 * Plays a burst of currency icons that fly to a target, then has the counters read the wallet
 * again. An event starts the burst, each icon runs its own tween and destroys itself, and a second
 * event refreshes the labels of the matching currency. The wallet is only read here, so its amount
 * has to be changed elsewhere.
 */
#include "ui/feedback/CurrencyFeedback.h"

#include <string>

#include "core/EventDispatcher.h"
#include "core/GameEventManager.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/assets/Schema.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "profile/Wallet.h"
#include "ui/hub/GameMenu.h"

namespace drevomil {

void DiamondSpawner::Describe(Schema& schema) {
  schema.Required("ImgIcon", &DiamondSpawner::ImgIcon)
      .Field("SpriteDiamond", &DiamondSpawner::SpriteDiamond)
      .Field("SpriteCoin", &DiamondSpawner::SpriteCoin)
      .Field("SpriteEnergy", &DiamondSpawner::SpriteEnergy)
      .Field("UpTimeMin", &DiamondSpawner::UpTimeMin)
      .Field("UpTimeMax", &DiamondSpawner::UpTimeMax)
      .Field("DownTimeMin", &DiamondSpawner::DownTimeMin)
      .Field("DownTimeMax", &DiamondSpawner::DownTimeMax)
      .Field("StayTimeMin", &DiamondSpawner::StayTimeMin)
      .Field("StayTimeMax", &DiamondSpawner::StayTimeMax)
      .Field("FlyTimeMin", &DiamondSpawner::FlyTimeMin)
      .Field("FlyTimeMax", &DiamondSpawner::FlyTimeMax);
}

void DiamondSpawner::Init(Vector3 target, CurrencyType type, bool /*levelFly*/) {
  // A type whose sprite isn't set leaves the icon as the prefab has it.
  if (type == CurrencyType::Coin && SpriteCoin) ImgIcon->overrideSprite = SpriteCoin;
  if (type == CurrencyType::Energy && SpriteEnergy) ImgIcon->overrideSprite = SpriteEnergy;
  if (type == CurrencyType::Diamond && SpriteDiamond) ImgIcon->overrideSprite = SpriteDiamond;
  // The whole path is built from the present position, so the icon must be placed before Init is
  // called.
  const Vector3 start = Object().LocalPosition();
  const float up = Random::Range(UpTimeMin, UpTimeMax);
  const float down = Random::Range(DownTimeMin, DownTimeMax);
  const float stay = Random::Range(StayTimeMin, StayTimeMax);
  const float fly = Random::Range(FlyTimeMin, FlyTimeMax);
  float side = Random::Range(50.f, 100.f);
  // Half of the icons go to the left, so that the burst spreads both ways.
  if (!(Random::Value() > 0.5f)) side = -side;
  // With a side of 80 the icon rises to 40 across and 100 to 200 up, then lands 80 across at its
  // starting height.
  const Vector3 top = start + Vector3(side * 0.5f, Random::Range(100.f, 200.f), 0);
  const Vector3 landing = start + Vector3(side, 0, 0);
  const Ref<SceneObject> self(&Object());
  // The hop uses local positions, but the last move takes the target in world space, like the
  // spawn position. The steps run one after another, and the icon is destroyed at the end so that
  // bursts leave nothing behind.
  Tween::Sequence(self)
      .Append(Tween::LocalMove(self, top, up))
      .Append(Tween::LocalMove(self, landing, down))
      .AppendInterval(stay)
      .Append(Tween::Move(self, target, fly))
      .AppendCallback([self] { Destroy(self); })
      .InRealTime();
}

void EasyDiamondMove::Describe(Schema& schema) {
  schema.Required("DiamondSpawnerPrefab", &EasyDiamondMove::DiamondSpawnerPrefab);
}

void EasyDiamondMove::Start() {
  EventDispatcher::AddEventListener(Texts::EventSpawnUICoins, this, &EasyDiamondMove::Play);
}

// Each event gets a routine of its own, so bursts can overlap.
void EasyDiamondMove::Play(EasyDiamondParameter parameter) { StartRoutine(Burst(parameter)); }

Routine EasyDiamondMove::Burst(EasyDiamondParameter parameter) {
  // A count of 0 spawns nothing, yet the refresh and the sound below still follow.
  for (int i = 0; i < parameter.Count; ++i) {
    Ref<SceneObject> icon = Instantiate(DiamondSpawnerPrefab, Ref<SceneObject>(&Object()));
    icon->SetPosition(parameter.SpawnPosition);
    icon->GetComponent<DiamondSpawner>()->Init(parameter.TargetPosition, parameter.Type,
                                               parameter.IsLevelFly);
    co_await WaitRealSeconds(kIconInterval);
  }
  // With 10 icons the refresh comes 10 * 0.02 + 1 = 1.2 s after the start. By the default ranges
  // an icon travels for 1.2 to 1.7 s, so this is about when the first can arrive.
  co_await WaitRealSeconds(kLanding);
  GameEventManager::TriggerEvent(GameEvents::UpdateCurrency, parameter.Type);
  GameMenu::PlaySound(Texts::SoundPathCoin);
}

void CoinUpdater::Describe(Schema& schema) {
  schema.Required("TextCount", &CoinUpdater::TextCount).Field("Type", &CoinUpdater::Type);
}

void CoinUpdater::Awake() {
  // Listening begins in Awake, and Start then fills the label once without waiting for an event.
  GameEventManager::AddEventListener(GameEvents::UpdateCurrency, this, &CoinUpdater::UpdateCoin);
}

void CoinUpdater::UpdateCoin(CurrencyType type) {
  // The event reaches the counters of all currencies, and each answers only to its own.
  if (type != Type) return;
  if (type == CurrencyType::Energy) {
    TextCount->SetText(std::to_string(Wallet->Energy()) + "/" + std::to_string(StaticDatas->MaxEnergyCount));
  } else if (type == CurrencyType::Coin) {
    TextCount->SetText(std::to_string(Wallet->Coin()));
  }
}

void EnergyUpdater::Describe(Schema& schema) {
  schema.Required("TextEnergyCount", &EnergyUpdater::TextEnergyCount);
}

void EnergyUpdater::Awake() {
  // This label hears a different event from CoinUpdater, so the end of a burst alone doesn't
  // refresh it.
  EventDispatcher::AddEventListener(Texts::EventUpdateEnergy, this, &EnergyUpdater::UpdateEnergy);
}

void EnergyUpdater::UpdateEnergy() { TextEnergyCount->SetText(std::to_string(Wallet->Energy())); }

}  // namespace drevomil
