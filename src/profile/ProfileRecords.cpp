/*
 * Pairs each field of the guide and quest records with its text name, in chained calls on the
 * given TableFields; a new member needs a pair of its own to be included.
 */
#include "profile/ProfileRecords.h"

#include "data/TableFields.h"

namespace drevomil {

void GuideInfo::Describe(TableFields<GuideInfo>& fields) {
  using G = GuideInfo;
  fields("Id", &G::Id)("GuideState", &G::GuideState)("StaticData", &G::StaticData)("ExecuteCount",
                                                                                   &G::ExecuteCount);
}

void QuestsDynamicInfo::Describe(TableFields<QuestsDynamicInfo>& fields) {
  using Q = QuestsDynamicInfo;
  fields("Id", &Q::Id)("QuestsState", &Q::QuestsState)("Progress", &Q::Progress)(
      "StaticData", &Q::StaticData)("ParamsCompletedList", &Q::ParamsCompletedList);
}

}  // namespace drevomil
