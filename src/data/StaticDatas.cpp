/*
 * Turns configuration texts into tuning values. `SetupConfigs` builds a table of keys and setters,
 * and must run first, because `ReadCacheConfigs` and `OnUpdateConfig` both walk that table and
 * apply nothing while it is empty. The former feeds the setters from the profile's cache; the
 * latter feeds them fresh answers and writes those back to the cache. The setters reach the values
 * through the global `StaticDatas`, which lets them be plain function pointers.
 */
#include "data/StaticDatas.h"

#include <algorithm>
#include <exception>

#include "core/Extensions.h"
#include "engine/Log.h"

namespace drevomil {
namespace {

/// Stores the text converted to T. A text that does not convert stores 0 or false.
template <class T, auto kField>
void Store(std::string_view text) {
  (*StaticDatas).*kField =
      static_cast<std::remove_reference_t<decltype((*StaticDatas).*kField)>>(Extensions::ConvertTo<T>(text));
}

/// The spawner places this many enemies a step, and would place none at all below 1.
void StoreEnemiesPerStep(std::string_view text) {
  // A text that does not convert yields 0 and so ends as 1, as "0" and "-3" do.
  StaticDatas->SpawnEnemyPerWaiter = std::max(1, Extensions::ConvertTo<int>(text));
}

// T is the type the text is read as, which may differ from the field's: `damage_power` is parsed
// as an int and stored in a float.
template <class T, auto kField>
constexpr TuningValues::ConfigAction Setter() {
  return &Store<T, kField>;
}

GuideStaticData Step(int id, int preId, std::string name, GuideEvent trigger, GuideEvent complete,
                     std::string prefab, GuideObject target, ConditionType condition) {
  GuideStaticData step;
  step.Id = id;
  step.PreId = preId;
  step.Name = std::move(name);
  step.TriggerEvent = {trigger};
  step.CompleteEvent = {complete};
  step.GuidePrefabPath = std::move(prefab);
  step.GuideObject = target;
  step.PassEventType = GuideObjectEventType::Click;
  step.Conditions = {{{.ConditionType = condition, .CompareType = CompareType::Equal, .CompareIntParm = 0}}};
  step.CloseIds = {{id}};
  return step;
}

}  // namespace

// The first three steps form a chain through their second argument, 1001 to 1002 to 1003. Step
// 1010 has 0 there, like 1001, and so follows no other step.
std::vector<GuideStaticData> TuningValues::MakeGuideSteps() {
  return {
      Step(1001, 0, "引导点击开始游戏", GuideEvent::OnRefreshMainPanel, GuideEvent::OnClickStartGame,
           "UIPrefab/Guide/GuideStep1001", GuideObject::MainPanelStartGameBtn, ConditionType::QuestCompleted),
      Step(1002, 1001, "引导选择法宝", GuideEvent::OnRolePanelShow, GuideEvent::OnClickRoleClose,
           "UIPrefab/Guide/GuideStep1002", GuideObject::RolePanelStartBtn, ConditionType::QuestCompleted),
      Step(1003, 1002, "引导选择地图", GuideEvent::OnMapPanelShow, GuideEvent::OnClickMapClose,
           "UIPrefab/Guide/GuideStep1003", GuideObject::MapPanelFirstBtn, ConditionType::QuestCompleted),
      Step(1010, 0, "引导选择炼器", GuideEvent::OnBackMainPane, GuideEvent::OnTalentPanelShow,
           "UIPrefab/Guide/GuideStep1010", GuideObject::MainPanelTalentBtn, ConditionType::TalentBuyTimes),
  };
}

int TuningValues::TouchMoveFactor() const {
  // The flag decides, not the factor, so a player's choice counts even when it equals the default.
  return DataPort->ChangedTouchFactor() ? DataPort->TouchMoveFactor() : DefaultTouchMoveFactorInt;
}

bool TuningValues::IsRealNameVerify() const {
  // With a limit of 3, a profile count of 2 still asks and 3 no longer does.
  return VerifyCodeCount < 0 || DataPort->VerifyCodeCount() < VerifyCodeCount;
}

void TuningValues::SetupConfigs() {
  using T = TuningValues;
  // The keys view literals, so they stay valid in `configActions` after this local array is gone.
  const std::pair<std::string_view, ConfigAction> actions[] = {
      {"inter_level", Setter<int, &T::InsterstitalOpenLevel>()},
      {"inter_rcount", Setter<int, &T::InsterstitialResultCount>()},
      {"inter_fcount", Setter<int, &T::InsterstitialFailedCount>()},
      {"inter_firstdelay", Setter<float, &T::InsterstitialFirstLoginDelay>()},
      {"inter_logindelay", Setter<float, &T::InsterstitialOtherTimesLoginDelay>()},
      {"inter_cd", Setter<float, &T::InsterstitialCD>()},
      {"inter_playtime", Setter<float, &T::InsterstitialMinPlayTime>()},
      {"drop_exp", Setter<float, &T::EnemyDropExpFactor>()},
      {"vis_radius", Setter<float, &T::PlayerVisibleRadius>()},
      {"relive_wait", Setter<float, &T::PlayerReliveWaitTime>()},
      {"damage_power", Setter<int, &T::DamagePerPower>()},
      {"max_prop", Setter<int, &T::MaxExpPropCount>()},
      {"max_relive", Setter<int, &T::PlayerAdReliveMaxCount>()},
      {"max_spawn", &StoreEnemiesPerStep},
      {"inter_open", Setter<bool, &T::IsInsterstitial>()},
      {"banner_open", Setter<bool, &T::IsBanner>()},
      {"banner_auto", Setter<bool, &T::IsBannerAutoOpen>()},
      {"local_push", Setter<bool, &T::IsLocalPush>()},
      {"online_limit", Setter<bool, &T::IsOnlineLimit>()},
      {"anti_addict", Setter<bool, &T::IsAntiAddict>()},
      {"sdk_verify", Setter<bool, &T::IsSdkVerify>()},
      {"code_verify", Setter<bool, &T::IsCodeVerify>()},
      {"verify_count", Setter<int, &T::VerifyCodeCount>()},
      {"private_quit", Setter<bool, &T::IsPrivateQuit>()},
      {"name_duration", Setter<float, &T::RealNameDuration>()},
      {"open_rate", Setter<bool, &T::OpenRate>()},
      {"server_verify", Setter<bool, &T::IsServerVerify>()},
      {"retry_wait", Setter<float, &T::RewardRetryWaitTime>()},
      {"load_wait", Setter<float, &T::RewardLoadWaitTime>()},
      {"retry_delay", Setter<float, &T::RewardRetryDelayTime>()},
  };
  for (const auto& [key, action] : actions) {
    const auto found =
        std::ranges::find(configActions, key, &std::pair<std::string_view, ConfigAction>::first);
    if (found != configActions.end()) {
      // Replacing in place keeps the entry's position and with it the order of the pulls.
      found->second = action;
    } else {
      configActions.emplace_back(key, action);
    }
  }
}

void TuningValues::ReadCacheConfigs() const {
  for (const auto& [key, action] : configActions) DataPort->ReadCacheValue(key, action);
}

// Reads the current values and the profile's count, so it has to be called after the setters have
// run.
AntiAddictionConfig TuningValues::AntiAddictionFeatures() const {
  return {.realNameVerify = IsRealNameVerify(),
          .paymentLimit = false,
          .onlineTimeLimit = IsOnlineLimit,
          .sdkVerify = IsSdkVerify,
          .codeVerify = IsCodeVerify,
          .switchAccountButton = false,
          .realNameDuration = RealNameDuration,
          .serverVerify = IsServerVerify};
}

void TuningValues::OnUpdateConfig() {
  try {
    // Remembered before the loop, as the `anti_addict` setter may overwrite the field. Without it,
    // a switch from on to off could not be told from a service that was already off.
    const bool wasAntiAddict = IsAntiAddict;
    DataPort->LoadCacheConfigs();
    for (const auto& [key, action] : configActions) {
      const std::string text = DataPort->GetConfigValue(key);
      // An empty answer keeps the value and its cache entry.
      if (text.empty()) continue;
      action(text);
      // Comes after the setter, so a text whose setter throws is not written to the cache.
      DataPort->WriteCacheValue(key, text);
    }
    DataPort->SaveCacheConfigs();
    DataPort->OnShellUpdateConfig();
    if (IsAntiAddict) {
      DataPort->ConfigureAntiAddiction(AntiAddictionFeatures());
    } else if (wasAntiAddict) {
      // Reached just when this update turned the service off; if it was off before, nothing is
      // sent. Apart from the duration, the features keep their defaults.
      DataPort->ConfigureAntiAddiction({.realNameDuration = 1.0f});
    }
  } catch (const std::exception& error) {
    Log::Error("configuration update: {}", error.what());
  }
}

}  // namespace drevomil
