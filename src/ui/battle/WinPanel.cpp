#include "ui/battle/WinPanel.h"

#include "engine/assets/Schema.h"

namespace drevomil {

void WinPanel::Describe(Schema& /*schema*/) {}
void WinPanel::Init(bool /*report*/) {}
void WinPanel::InitWithReportByUserQuit(std::function<void()> /*backHandler*/) {}

}  // namespace drevomil
