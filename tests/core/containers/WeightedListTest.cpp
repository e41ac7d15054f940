/*
 * Checks picking from a list of weighted items, both with a given roll and with a random one. A
 * roll is measured against the running sum of the weights, so heavier items cover a wider range.
 */
#include "core/containers/WeightedList.h"

#include <gmock/gmock.h>

#include <string>

#include "support/core/CoreTest.h"

namespace drevomil {
namespace {

using testing::ThrowsMessage;
using List = WeightedList<std::string>;

class WeightedListTest : public CoreTest {};

TEST_F(WeightedListTest, ARollLandsOnTheItemWhoseWeightCoversIt) {
  const List list(7, {{"light", 1}, {"heavy", 3}});
  EXPECT_EQ(list.GetTotalWeight(), 4);
  // "light" covers rolls below 1 and "heavy" those from 1 up to the total of 4, so 4.5 finds no
  // item.
  EXPECT_EQ(list.GetItem(0.5f), "light");
  EXPECT_EQ(list.GetItem(1), "heavy");
  EXPECT_EQ(list.GetItem(2.5f), "heavy");
  EXPECT_THAT([&] { list.GetItem(4.5f); },
              ThrowsMessage<std::logic_error>("Cannot return a random item from the WeightedList"));
}

TEST_F(WeightedListTest, ARollOnEitherEndPicksByIndexAlone) {
  const List list(0, {{"never", 0}, {"always", 1}});
  int nevers = 0;
  // The rolls alternate between 0 and the total weight. On both, the weights are ignored and each
  // of the two items is expected about 100 times in 200.
  for (int i = 0; i < 200; ++i) nevers += list.GetItem(i % 2 == 0 ? 0.f : 1.f) == "never";
  EXPECT_GT(nevers, 50);
  EXPECT_LT(nevers, 150);
}

TEST_F(WeightedListTest, PicksInProportionToTheWeights) {
  const List list(0, {{"a", 1}, {"b", 3}});
  int bs = 0;
  for (int i = 0; i < 4000; ++i) bs += list.GetRandomItem() == "b";
  // Three quarters of 4000 picks is 3000; the margin is over five standard deviations.
  EXPECT_NEAR(bs, 3000, 150);
}

TEST_F(WeightedListTest, AnEmptyListHasNothingToGive) {
  List list(0, {{"a", 1}});
  list.Clear();
  EXPECT_THAT([&] { list.GetTotalWeight(); }, ThrowsMessage<std::logic_error>("WeightedList is empty"));
  EXPECT_THAT([&] { list.GetRandomItem(); }, ThrowsMessage<std::logic_error>("WeightedList is empty"));
}

}  // namespace
}  // namespace drevomil
