/*
 * Checks things that last for one run of the engine: a PerRun value is made on first use and
 * released by Relaunch, and a Port throws until something is wired to it. Both holders are
 * constexpr, so they never change themselves and what they lead to is kept elsewhere.
 */
#include "engine/PerRun.h"

#include <gmock/gmock.h>

#include "engine/Port.h"
#include "support/engine/Probe.h"

namespace drevomil {
namespace {

struct Tally {
  Tally() { ++made; }
  ~Tally() { ++released; }

  int coins = 0;
  static inline int made = 0;
  static inline int released = 0;
};
constexpr PerRun<Tally> tally;

struct Haptics {
  virtual ~Haptics() = default;
  virtual int Strength() const = 0;
};
struct Strong : Haptics {
  int Strength() const override { return 3; }
};
constexpr Port<Haptics> haptics;

class PerRunTest : public ProbeTest {};

TEST_F(PerRunTest, StateIsMadeOnFirstUseAndOutlivesTheSceneObjects) {
  Tally::made = Tally::released = 0;
  EXPECT_FALSE(tally.Exists());
  tally->coins = 5;
  EXPECT_EQ(Tally::made, 1);
  EXPECT_EQ((*tally).coins, 5);

  // The callback must run before the tally is released. In the other order it would make a fresh
  // tally and see 0 instead of 5.
  int coinsSeenAtTheEnd = -1;
  Make<Probe>();
  Probe::When("*.OnDestroy", [&](Probe&) { coinsSeenAtTheEnd = tally->coins; });
  Relaunch();
  EXPECT_EQ(coinsSeenAtTheEnd, 5);
  EXPECT_EQ(Tally::released, 1);
  EXPECT_FALSE(tally.Exists()) << "a new run starts clean";
  EXPECT_EQ(tally->coins, 0);
}

TEST_F(PerRunTest, APortMustBeWiredBeforeUse) {
  EXPECT_FALSE(haptics.IsWired());
  EXPECT_THAT([] { haptics->Strength(); }, testing::ThrowsMessage<std::logic_error>(
                                               testing::HasSubstr("nothing is wired to the port Haptics")));
  haptics.Install<Strong>();
  EXPECT_EQ(haptics->Strength(), 3);

  Strong owned;
  Relaunch();
  EXPECT_FALSE(haptics.IsWired());
  haptics.Connect(owned);
  EXPECT_EQ(haptics->Strength(), 3);
}

}  // namespace
}  // namespace drevomil
