#include "ui/battle/ChestPanel.h"

#include "engine/assets/Schema.h"

namespace drevomil {

void ChestPanel::Describe(Schema& /*schema*/) {}
void ChestPanel::Init(const PropInfo& /*info*/) {}

}  // namespace drevomil
