/// The chest panel: a picked chest opens on the first press, grants its rewards on the second and lets the
/// battle go on half a second later.
#pragma once

#include "data/records/MapRecords.h"
#include "engine/scene/Component.h"

namespace drevomil {

class ChestPanel : public Component {
 public:
  static void Describe(Schema& schema);

  void Init(const PropInfo& info);
};

}  // namespace drevomil
