/// Coins and energy gained in the menus: a burst of icons that pops out where the reward came from and
/// flies to the counter, and the counters, which show what the wallet holds when a burst lands.
#pragma once

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"
#include "profile/EasyDiamondParameter.h"

namespace drevomil {

class Image;
class Sprite;
class Text;

/// One flying icon.
class DiamondSpawner : public Component {
 public:
  static void Describe(Schema& schema);

  void Init(Vector3 target, CurrencyType type, bool levelFly);

  Ref<Image> ImgIcon;
  Asset<Sprite> SpriteDiamond;
  Asset<Sprite> SpriteCoin;
  Asset<Sprite> SpriteEnergy;
  /// Seconds, drawn for each icon from these ranges.
  float UpTimeMin = 0.2f, UpTimeMax = 0.3f;
  float DownTimeMin = 0.2f, DownTimeMax = 0.3f;
  float StayTimeMin = 0.2f, StayTimeMax = 0.3f;
  float FlyTimeMin = 0.6f, FlyTimeMax = 0.8f;
};

/// Hears "EventSpawnUICoins" and plays a burst in real time, so that it also runs in a pause.
class EasyDiamondMove : public Component {
 public:
  static void Describe(Schema& schema);

  void Play(EasyDiamondParameter parameter);

  Prefab DiamondSpawnerPrefab;
  /// Seconds between two icons, and from the last icon to the counter's refresh.
  static constexpr float kIconInterval = 0.02f;
  static constexpr float kLanding = 1;

 private:
  void Start() override;
  Routine Burst(EasyDiamondParameter parameter);
};

/// A counter label: coins, or energy against its cap.
class CoinUpdater : public Component {
 public:
  static void Describe(Schema& schema);

  void UpdateCoin(CurrencyType type);

  Ref<Text> TextCount;
  CurrencyType Type = CurrencyType::Coin;

 private:
  void Awake() override;
  void Start() override { UpdateCoin(Type); }
};

/// An energy label: the count alone, refreshed on "EventUpdateEnergy".
class EnergyUpdater : public Component {
 public:
  static void Describe(Schema& schema);

  void UpdateEnergy();

  Ref<Text> TextEnergyCount;

 private:
  void Awake() override;
  void Start() override { UpdateEnergy(); }
};

}  // namespace drevomil
