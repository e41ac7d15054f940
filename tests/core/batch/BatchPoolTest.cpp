/*
 * Checks a static pool of enabled components, keyed by the instance id of the object they sit on.
 * Pickups join in OnEnable and leave in OnDisable, so switching an object off or destroying it
 * changes the pool, even in the middle of a walk. The tests compare the members a walk yields with
 * those left afterwards.
 */
#include "core/batch/BatchPool.h"

#include <gmock/gmock.h>

#include <vector>

#include "support/core/CoreTest.h"

namespace drevomil {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Joins its pool while enabled, and switches itself off when despawned.
class Pickup : public BatchBehaviour {
 public:
  void ForceDespawn() override {
    ++despawns;
    // Switching the object off runs OnDisable, which unregisters the pickup while Clear is still
    // going through the pool. With the flag off, the member stays enabled and Clear itself has to
    // drop it.
    if (leavesWhenDespawned) Object().SetActive(false);
  }

  int despawns = 0;
  bool leavesWhenDespawned = true;

 protected:
  void OnEnable() override { BatchPool<Pickup>::Register(this); }
  void OnDisable() override { BatchPool<Pickup>::Unregister(this); }
};

class BatchPoolTest : public CoreTest {
 protected:
  static std::vector<Ref<Pickup>> Walked() {
    std::vector<Ref<Pickup>> walked;
    for (Ref<Pickup> member : BatchPool<Pickup>::All()) walked.push_back(member);
    return walked;
  }
};

TEST_F(BatchPoolTest, KnowsMembersByTheirObjectsInstanceId) {
  const Ref<Pickup> a = Make<Pickup>();
  const Ref<Pickup> b = Make<Pickup>();
  EXPECT_EQ(BatchPool<Pickup>::Count(), 2);
  EXPECT_THAT(BatchPool<Pickup>::Keys(), ElementsAre(a->Object().InstanceId(), b->Object().InstanceId()));
  EXPECT_EQ(BatchPool<Pickup>::Get(b->Object().InstanceId()), b);
  EXPECT_EQ(BatchPool<Pickup>::Get(&a->Object()), a);
  EXPECT_FALSE(BatchPool<Pickup>::Get(-1));

  // A second member on the same object takes the first one's place.
  const Ref<Pickup> again = a->Object().AddComponent<Pickup>();
  // The newcomer has the same key as "a" and is found in its position at the front, not behind
  // "b".
  EXPECT_THAT(Walked(), ElementsAre(again, b));
  BatchPool<Pickup>::Remove(b->Object().InstanceId());
  EXPECT_THAT(Walked(), ElementsAre(again));
}

TEST_F(BatchPoolTest, AWalkPassesOverThoseThatLeaveAndLeavesOutThoseThatJoin) {
  std::vector<Ref<Pickup>> members;
  for (int i = 0; i < 8; ++i) members.push_back(Make<Pickup>());
  std::vector<Ref<Pickup>> walked;
  Ref<Pickup> joined;
  for (Ref<Pickup> member : BatchPool<Pickup>::All()) {
    walked.push_back(member);
    if (member == members[0]) {
      // Enough leavers that the pool would close its holes, if it were not being walked.
      for (int i = 1; i < 7; i += 2) members[i]->Object().SetActive(false);
      // Destruction waits for the end of the frame, so members 2, 4 and 6 are still enabled and
      // are walked, whereas 1, 3 and 5 left at once and are passed over. The member made next is
      // not part of this walk.
      for (int i = 2; i < 7; i += 2) Destroy(&members[i]->Object());
      joined = Make<Pickup>();
    }
  }
  EXPECT_THAT(walked, ElementsAre(members[0], members[2], members[4], members[6], members[7]));
  // Carries out the pending destruction, which leaves 0, 7 and the one that joined.
  Step();
  EXPECT_THAT(Walked(), ElementsAre(members[0], members[7], joined));
}

TEST_F(BatchPoolTest, ClearDespawnsEachMemberOnceAndEmptiesThePool) {
  const std::vector<Ref<Pickup>> members = {Make<Pickup>(), Make<Pickup>(), Make<Pickup>()};
  // One that stays enabled when despawned, and so does not leave by itself.
  const Ref<Pickup> stubborn = Make<Pickup>();
  stubborn->leavesWhenDespawned = false;
  BatchPool<Pickup>::Clear();
  for (const Ref<Pickup>& member : members) EXPECT_EQ(member->despawns, 1);
  EXPECT_EQ(stubborn->despawns, 1);
  EXPECT_EQ(BatchPool<Pickup>::Count(), 0);
  EXPECT_THAT(Walked(), IsEmpty());
  EXPECT_THAT(BatchPool<Pickup>::Keys(), IsEmpty());
}

TEST_F(BatchPoolTest, StartsEmptyInEachRun) {
  Make<Pickup>();
  // The pool is static and would otherwise carry its member over into the next run.
  Relaunch();
  EXPECT_EQ(BatchPool<Pickup>::Count(), 0);
}

}  // namespace
}  // namespace drevomil
