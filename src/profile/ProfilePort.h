/// What the profile needs from the tiers above it: the menu hub, the battle driver and the analytics
/// loggers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Port.h"
#include "engine/math/Math.h"

namespace drevomil {

struct GuideInfo;

using AnalyticsValue = std::variant<int, float, std::string>;
/// Key and value pairs of an analytics event, in order.
using AnalyticsPairs = std::vector<std::pair<std::string, AnalyticsValue>>;

/// Where the hub shows a guide step; the hub's guide panel.
class IGuidePresenter {
 public:
  virtual ~IGuidePresenter() = default;
  /// Shows the step, or moves a shown one on when `repeat`; counts the show in `info`. May throw.
  virtual void TriggerGuide(GuideInfo& info, bool repeat) = 0;
  virtual void FinishedGuide() = 0;
};

class IProfilePort {
 public:
  virtual ~IProfilePort() = default;

  /// The two analytics loggers; the second one's names begin "qz_".
  virtual void LogEvent(std::string_view name, const AnalyticsPairs& pairs) = 0;
  virtual void QNLogEvent(std::string_view name, const AnalyticsPairs& pairs) = 0;

  /// The hub refreshes its "new" markers.
  virtual void UpdateRedDot() = 0;
  /// The hero's level while a battle runs, else 0.
  virtual int BattleUserLevel() const = 0;
  /// The battle driver's training mode, in which the guide sleeps.
  virtual bool IsTrainingMode() const = 0;
  /// Whole seconds of the battle just won.
  virtual int LevelPlaySeconds() const = 0;
  /// Where the main menu's coin counter is, which flying coins head for; none without a menu.
  virtual std::optional<Vector3> CoinIconPosition() const = 0;
  /// The actor that the hub offers for a trial while its trial choice is on.
  virtual std::optional<int> TrialTroopShown() const = 0;
  /// The hub's guide panel; none without a hub.
  virtual IGuidePresenter* GuidePanel() = 0;
  /// Where the battle's main camera shows a point of the world, in screen points; none without a battle.
  virtual std::optional<Vector2> WorldToScreenPoint(Vector3 world) const = 0;
};

inline constexpr Port<IProfilePort> ProfilePort;

}  // namespace drevomil
