#include "ui/battle/ChestBheaviour.h"

#include "engine/assets/Schema.h"
#include "ui/battle/ChestPanel.h"

namespace drevomil {

void ChestBheaviour::Describe(Schema& schema) {
  StateBehaviour::Describe(schema);
  schema.Field("End", &ChestBheaviour::End);
}

void ChestBheaviour::OnStateEnter() {
  // A stop left from the state's last visit would keep the flag up if the state were left before its
  // first frame.
  isStop = false;
  ChestPanel::IsChestOpening() = true;
}

void ChestBheaviour::OnStateUpdate(float normalizedTime) {
  if (normalizedTime >= End) {
    if (!isStop) {
      isStop = true;
      ChestPanel::IsChestOpening() = false;
    }
  } else if (isStop) {
    isStop = false;
  }
}

void ChestBheaviour::OnStateExit() {
  if (!isStop) ChestPanel::IsChestOpening() = false;
}

}  // namespace drevomil
