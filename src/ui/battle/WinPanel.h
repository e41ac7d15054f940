/// The result panel: a revival offer after the hero's death while revivals are left, then the report of
/// the battle with its coins, collected plainly or multiplied by a rewarded video.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace drevomil {

class WinPanel : public Component {
 public:
  static void Describe(Schema& schema);

  /// `report` skips the revival offer.
  void Init(bool report);
  /// The report at once; `backHandler` leaves the battle in place of the normal road.
  void InitWithReportByUserQuit(std::function<void()> backHandler);
};

}  // namespace drevomil
