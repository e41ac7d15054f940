/*
 * Shows the idle earnings as two fill bars and a coin count, and passes a click on to
 * IdleEarnings, which does the calculating and the claiming.
 */
#include "profile/components/EarningHandler.h"

#include <string>

#include "engine/assets/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "profile/IdleEarnings.h"

namespace drevomil {

void EarningHandler::Describe(Schema& schema) {
  // CalculateEarning uses the three required widgets without a null check; TextGet is not used
  // there and so is a plain field.
  schema.Required("ImgPBSmall", &EarningHandler::ImgPBSmall)
      .Required("ImgPBBig", &EarningHandler::ImgPBBig)
      .Required("TextCoinCount", &EarningHandler::TextCoinCount)
      .Field("TextGet", &EarningHandler::TextGet)
      .Operation("OnClickGetEarning", &EarningHandler::OnClickGetEarning);
}

void EarningHandler::CalculateEarning() {
  // One view feeds all three widgets, so they show the same moment.
  const IdleEarnings::EarningView view = IdleEarnings::CalculateEarning();
  // A fill below zero, while the clock stands before the cycle's start, shows as empty.
  ImgPBSmall->fillAmount = view.cycleFill;
  ImgPBBig->fillAmount = view.totalFill;
  TextCoinCount->SetText(std::to_string(view.total));
}

void EarningHandler::OnClickGetEarning() { IdleEarnings::OnClickGetEarning(Object().Position()); }

}  // namespace drevomil
