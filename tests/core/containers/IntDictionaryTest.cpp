/*
 * Checks a store that hands out integer keys and keeps its values in slots numbered by key.
 * Removing a value leaves an empty slot, and freed keys are given out again once the store has
 * reached reuseThreshold slots. Amount counts the values held and Capacity the slots, so the two
 * differ as soon as there are gaps.
 */
#include "core/containers/IntDictionary.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace drevomil {
namespace {

using testing::ElementsAre;
using Store = IntDictionary<std::string>;

std::vector<std::string> Walk(const Store& store) {
  std::vector<std::string> values;
  for (const std::string& value : store) values.push_back(value);
  return values;
}

TEST(IntDictionaryTest, HandsOutNewKeysAndLeavesFreedSlotsEmptyBelowTheThreshold) {
  Store store(32);
  EXPECT_EQ(store.Add("a"), 0);
  EXPECT_EQ(store.Add("b"), 1);
  store.Remove(0);
  // The second removal finds the slot empty and must not lower the amount again.
  store.Remove(0);
  EXPECT_EQ(store.Add("c"), 2);
  EXPECT_EQ(store.Amount(), 2);
  EXPECT_EQ(store.Capacity(), 3);
  EXPECT_THAT(Walk(store), ElementsAre("b", "c"));
  EXPECT_THAT(store.Values(), ElementsAre("", "b", "c"));
  EXPECT_THAT(store.HasValues(), ElementsAre(false, true, true));

  std::string value = "stale";
  EXPECT_FALSE(store.TryGetValue(0, value));
  // A failed lookup overwrites the caller's variable with an empty value instead of leaving
  // "stale" in it.
  EXPECT_EQ(value, "");
  EXPECT_FALSE(store.TryGetValue(3, value));
  EXPECT_TRUE(store.TryGetValue(2, value));
  EXPECT_EQ(value, "c");
}

TEST(IntDictionaryTest, ReusesTheLastFreedKeyFirstFromTheThresholdOn) {
  Store store;
  for (int i = 0; i < Store::reuseThreshold - 1; ++i) store.Add("x");
  store.Remove(3);
  EXPECT_EQ(store.Add("below"), Store::reuseThreshold - 1) << "9999 slots are not yet enough";
  store.Remove(5);
  store.Remove(7);
  // The last Add brought the store to 10000 slots, and keys 3, 5 and 7 were freed in that order.
  // They come back as 7, 5 and 3, and after that the next new key is 10000.
  EXPECT_EQ(store.Add("first"), 7);
  EXPECT_EQ(store.Add("second"), 5);
  EXPECT_EQ(store.Add("third"), 3);
  EXPECT_EQ(store.Add("new"), Store::reuseThreshold);
  EXPECT_EQ(store.Amount(), Store::reuseThreshold + 1);
}

TEST(IntDictionaryTest, StoringUnderAKeyGrowsTheStoreAndTakesTheKeyOffTheFreeList) {
  Store store;
  // Slots 0 to 9 are created empty to reach key 10, so there are 11 slots for one value.
  store.Add(10, "ten");
  EXPECT_EQ(store.Capacity(), 11);
  EXPECT_EQ(store.Amount(), 1);
  EXPECT_FALSE(store.HasValue(3));
  store.Remove(3);
  EXPECT_EQ(store.Amount(), 1);

  for (int i = 11; i < Store::reuseThreshold; ++i) store.Add("x");
  store.Remove(20);
  store.Add(20, "kept");
  store.Add(20, "replaced");
  // Keys 10 to 9999 are held, which is 9990 values. Replacing the value under key 20 does not
  // count twice.
  EXPECT_EQ(store.Amount(), Store::reuseThreshold - 10);
  EXPECT_EQ(store.Add("next"), Store::reuseThreshold) << "key 20 is taken again, so it is not handed out";
  EXPECT_EQ(store[20], "replaced");
}

TEST(IntDictionaryTest, ANegativeKeyIsAbsent) {
  Store store;
  store.Add("a");
  store.Add(-1, "never");
  store.Remove(-1);
  std::string value;
  EXPECT_FALSE(store.HasValue(-1));
  EXPECT_FALSE(store.TryGetValue(-1, value));
  EXPECT_EQ(store[-1], "");
  EXPECT_EQ(store.Amount(), 1);
  EXPECT_EQ(store.Capacity(), 1);
}

TEST(IntDictionaryTest, ClearEmptiesEverything) {
  Store store;
  store.Add("a");
  store.Remove(store.Add("b"));
  store.Clear();
  EXPECT_EQ(store.Capacity(), 0);
  EXPECT_EQ(store.Amount(), 0);
  EXPECT_EQ(store.Add("c"), 0);
}

}  // namespace
}  // namespace drevomil
