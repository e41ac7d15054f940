/*
 * Lists the table keys of rewards, of quests with their conditions and rewards, and of guide steps
 * with their conditions. It holds no logic beyond pairing a key with a member; a quest row reaches
 * its nested records through the two lists it names.
 */
#include "data/TableFields.h"
#include "data/records/GuideStaticData.h"
#include "data/records/QuestsStaticData.h"

namespace drevomil {

void RewardInfo::Describe(TableFields<RewardInfo>& fields) {
  using R = RewardInfo;
  // GiftBagRewards holds further RewardInfo records, so this list of keys also describes what lies
  // inside a bag, to whatever depth the bags nest.
  fields("Type", &R::Type)("Count", &R::Count)("Id", &R::Id)("SuperFireType", &R::SuperFireType)(
      "RewardDesc", &R::RewardDesc)("GiftBagRewards", &R::GiftBagRewards);
}

void QuestConditionInfo::Describe(TableFields<QuestConditionInfo>& fields) {
  using Q = QuestConditionInfo;
  fields("Type", &Q::Type)("Id", &Q::Id)("Count", &Q::Count)("Comparer", &Q::Comparer);
}

void QuestRewardInfo::Describe(TableFields<QuestRewardInfo>& fields) {
  using Q = QuestRewardInfo;
  // Quest rewards share the RewardType values with RewardInfo but are a type of their own: they
  // add a Quality and have no place for a gift bag's contents.
  fields("Type", &Q::Type)("Id", &Q::Id)("Quality", &Q::Quality)("Count", &Q::Count);
}

void QuestsStaticData::Describe(TableFields<QuestsStaticData>& fields) {
  using Q = QuestsStaticData;
  // Conditions and Rewards are lists of records, whose keys come from the two Describe functions
  // above.
  fields("Id", &Q::Id)("DescTip", &Q::DescTip)("DescTipColor", &Q::DescTipColor)("Desc", &Q::Desc)(
      "AcceptType", &Q::AcceptType)("Conditions", &Q::Conditions)("Rewards", &Q::Rewards);
}

void ConditionModel::Describe(TableFields<ConditionModel>& fields) {
  using C = ConditionModel;
  fields("ConditionType", &C::ConditionType)("CompareType", &C::CompareType)(
      "CompareIntParm", &C::CompareIntParm)("CompareFloatParm", &C::CompareFloatParm);
}

void GuideStaticData::Describe(TableFields<GuideStaticData>& fields) {
  using G = GuideStaticData;
  // The quoted key and the member pointer are independent, so renaming a member leaves the key
  // that tables use as it is.
  fields("Id", &G::Id)("PreId", &G::PreId)("Name", &G::Name)("TriggerEvent", &G::TriggerEvent)(
      "CompleteEvent", &G::CompleteEvent)("GuidePrefabPath", &G::GuidePrefabPath)(
      "GuideObject", &G::GuideObject)("GuideObjectId", &G::GuideObjectId)("PassEventType", &G::PassEventType)(
      "SpecialAction", &G::SpecialAction)("Conditions", &G::Conditions)("CloseIds", &G::CloseIds)(
      "RepeatCount", &G::RepeatCount)("WorldTargetPerfab", &G::WorldTargetPerfab)("WorldTargetPositions",
                                                                                  &G::WorldTargetPositions);
}

}  // namespace drevomil
