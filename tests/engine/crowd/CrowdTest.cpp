/*
 * Drives a crowd through fixed time steps and checks where its agents end up: packed around a
 * point, held at an obstacle, walking round a post, or spreading from a single spot. Tests hold
 * shared pointers to the agents, write their positions and wishes, and read the results back after
 * a step. A step is split into Schedule and Complete, and several tests add, remove or move agents
 * between the two calls. The threaded comparison reduces a busy run to raw bits, so that runs on
 * different numbers of threads can be compared exactly.
 */
#include "engine/crowd/Crowd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "support/engine/PressingCrowd.h"

namespace drevomil {
namespace {

// Sixty steps make one second, so the loops below read as time: 300 steps are 5 seconds and 720
// are 12.
constexpr float kStepSeconds = 1 / 60.f;

void Step(Crowd& crowd) {
  crowd.Schedule(kStepSeconds);
  crowd.Complete();
}

// The wish is a direction from where the agent stands now, so it has to be renewed before each
// step. Within 0.1 of the target the wish becomes zero, which lets the agent rest there rather
// than dither across the point.
void Press(CrowdAgent& agent, Vector3 target) {
  const Vector3 way = target - agent.position;
  agent.preferredVelocity = Length(way) > 0.1f ? Normalized(way) * agent.maxSpeed : kZero;
}

/// Every bit of every agent's position and velocity.
std::vector<std::uint32_t> Bits(const std::vector<std::shared_ptr<CrowdAgent>>& agents) {
  std::vector<std::uint32_t> bits;
  for (const auto& agent : agents) {
    for (const Vector3& v : {agent->position, agent->velocity}) {
      // Bits are compared instead of floats so that the smallest rounding difference shows,
      // including 0 against -0, and so that a NaN would equal the same NaN.
      for (int axis = 0; axis < 3; ++axis) bits.push_back(std::bit_cast<std::uint32_t>(v[axis]));
    }
  }
  return bits;
}

/// A packed crowd with a wall in it, a post that does not navigate, and agents that come, go and are moved
/// while the steps run.
std::vector<std::uint32_t> Busy(int threads) {
  JobPool jobs(threads);
  PressingCrowd scene(jobs, 300);
  Crowd& crowd = scene.crowd;
  const std::array<Vector3, 4> wall{Vector3(2, 0, -3), Vector3(3, 0, -3), Vector3(3, 0, 3), Vector3(2, 0, 3)};
  crowd.AddObstacle(wall);
  scene.agents[7]->navigationEnabled = false;

  // Keeps a handle to the removed agents as well as the ones that join later, so their final state
  // is part of the comparison. Those who join are not added to scene.agents, so Press does not
  // steer them.
  std::vector<std::shared_ptr<CrowdAgent>> everyone = scene.agents;
  for (int step = 0; step < 150; ++step) {
    for (const auto& agent : scene.agents) Press(*agent, kZero);
    crowd.Schedule(kStepSeconds);
    // Between Schedule and Complete, agents join at steps 3, 13 and so on up to 143, fifteen in
    // total, with x running from 0.3 to 14.3.
    if (step % 10 == 3) everyone.push_back(crowd.AddAgent({.position = Vector3(step * 0.1f, 0, 14)}));
    // Removes eight agents, those at indices 5, 25 and so on up to 145. They stay in scene.agents,
    // so the indices of the others do not shift.
    if (step % 20 == 5) crowd.RemoveAgent(scene.agents[step]);
    if (step == 40) scene.agents[20]->position += Vector3(0.5f, 0, 0);
    crowd.Complete();
  }
  return Bits(everyone);
}

TEST(CrowdThreaded, SameResultOnOneAndEightThreads) {
  // The run on one thread is the reference. Any dependence on the order in which workers finish
  // would show up as a differing bit in the other two.
  const std::vector<std::uint32_t> alone = Busy(1);
  EXPECT_EQ(Busy(8), alone);
  EXPECT_EQ(Busy(3), alone);
}

TEST(CrowdThreaded, PressingCrowdClosesUpAndKeepsItsSpacing) {
  JobPool jobs(4);
  for (const int count : {500, 2000}) {
    SCOPED_TRACE(testing::Message() << count << " agents");
    PressingCrowd scene(jobs, count);
    const float outermostAtFirst = Length(scene.agents.back()->position);
    for (int step = 0; step < 300; ++step) scene.Step();
    // Discs of radius 0.5 that just touch are 1 apart, so the bound allows some squeezing under
    // pressure but no collapse.
    EXPECT_GE(scene.MeanSpacing(), 0.85f);
    // As tight as discs of radius 0.5 can lie, or as far in as five seconds of walking take them.
    const float packed = 1.1f * std::sqrt(count * std::sqrt(3.f) / 2 / kPi) + 0.5f;
    // 300 steps of 1/60 second are the five seconds used here.
    const float walked = outermostAtFirst - 5 * PressingCrowd::kSpeed;
    float outermost = 0;
    for (const auto& agent : scene.agents) outermost = std::max(outermost, Length(agent->position));
    // For 500 agents, packed is about 13.4: at √3/2 of area per disc they fill a circle of radius
    // 11.7, widened by a tenth plus 0.5. The larger bound counts, because a wide crowd may still
    // be walking in when the time is up.
    EXPECT_LT(outermost, std::max(packed, walked) + 1);
  }
}

/// How far the point lies outside the upright square of that half size about the origin.
float OutsideSquare(Vector3 point, float half) {
  // Taking absolute values folds the four quadrants into one, and the clamp to zero makes a point
  // inside give 0. Past a corner the distance is diagonal: (2, 2) with a half size of 1.5 leaves
  // (0.5, 0.5), so about 0.71.
  const Vector2 beyond = glm::max(glm::abs(Vector2(point.x, point.z)) - half, Vector2(0));
  return Length(beyond);
}

TEST(Crowd, ObstacleKeepsAgentsAtTheirObstacleRadiusWhicheverWayItIsWound) {
  constexpr float kHalf = 1.5f;
  const std::array<Vector3, 4> square{Vector3(-kHalf, 0, -kHalf), Vector3(kHalf, 0, -kHalf),
                                      Vector3(kHalf, 0, kHalf), Vector3(-kHalf, 0, kHalf)};
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "clockwise" : "anticlockwise");
    JobPool jobs(1);
    Crowd crowd(jobs);
    std::vector<Vector3> outline(square.begin(), square.end());
    // The same corners in the opposite order must enclose the same solid square, so both passes
    // share the same expectations.
    if (reversed) std::ranges::reverse(outline);
    const CrowdObstacle obstacle = crowd.AddObstacle(outline);

    // A ring pressing on the middle.
    std::vector<std::shared_ptr<CrowdAgent>> ring;
    for (int i = 0; i < 16; ++i) {
      const float angle = kPi * 2 * static_cast<float>(i) / 16;
      const Vector3 at(5 * std::cos(angle), 0, 5 * std::sin(angle));
      ring.push_back(crowd.AddAgent({.position = at, .maxSpeed = 2, .obstacleRadius = 0.4f}));
    }
    // One that finds itself inside walks out.
    const auto inside = crowd.AddAgent({.position = Vector3(0.5f, 0, 0.2f), .preferredVelocity = {1, 0, 0}});

    // Holds the smallest distance over the whole run, so a brief dip into the wall fails the test
    // even if the agent is pushed out again.
    float deepest = INFINITY;
    for (int step = 0; step < 480; ++step) {
      for (const auto& agent : ring) Press(*agent, kZero);
      Step(crowd);
      for (const auto& agent : ring) deepest = std::min(deepest, OutsideSquare(agent->position, kHalf));
    }
    EXPECT_GT(deepest, 0.4f - 0.02f);
    // Held at the wall, not kept off it.
    int against = 0;
    // The comparison adds 0 or 1. An agent counts as held when it is within 0.05 of the obstacle
    // radius of 0.4.
    for (const auto& agent : ring) against += OutsideSquare(agent->position, kHalf) < 0.45f;
    EXPECT_GE(against, 4);
    EXPECT_GT(inside->position.x, kHalf + 0.5f);

    crowd.RemoveObstacle(obstacle);
    EXPECT_EQ(crowd.ObstacleCount(), 0);
    // Four seconds at speed 2 are enough for 8 units, more than the ring needs to reach the middle
    // once the way is open.
    for (int step = 0; step < 240; ++step) {
      for (const auto& agent : ring) Press(*agent, kZero);
      Step(crowd);
    }
    float nearest = INFINITY;
    for (const auto& agent : ring) nearest = std::min(nearest, Length(agent->position));
    EXPECT_LT(nearest, kHalf - 0.5f) << "the removed obstacle still stands";
  }
}

TEST(Crowd, AgentWithoutNavigationStandsWhereItIsPutAndIsWalkedAround) {
  JobPool jobs(1);
  Crowd crowd(jobs);
  const Vector3 post(0.25f, 2, 0.5f);
  const auto standing = crowd.AddAgent(
      {.position = post, .preferredVelocity = {1, 0, 0}, .maxSpeed = 3, .navigationEnabled = false});
  const auto walker = crowd.AddAgent({.position = {-5, 0, 0.5f}, .maxSpeed = 1});

  float closest = INFINITY;
  // The post stands on the walker's straight line. Twelve seconds at speed 1 allow 12 units, while
  // passing x = 4 from -5 takes 9, which leaves time for the detour.
  for (int step = 0; step < 720; ++step) {
    Press(*walker, {6, 0, 0.5f});
    Step(crowd);
    closest = std::min(closest, Distance(walker->position, standing->position));
  }
  EXPECT_EQ(standing->position, post);
  EXPECT_EQ(standing->velocity, kZero);
  EXPECT_GT(closest, 1 - 0.02f);
  EXPECT_GT(walker->position.x, 4);

  // Switched on, it goes its way; switched off while a step runs, it keeps still from then on.
  standing->navigationEnabled = true;
  // The wish to walk along x was set from the start, so one step with navigation on is enough to
  // move it, while its height of 2 has to stay.
  Step(crowd);
  EXPECT_GT(standing->position.x, post.x);
  EXPECT_EQ(standing->position.y, post.y);
  crowd.Schedule(kStepSeconds);
  standing->navigationEnabled = false;
  // Read after Schedule but before Complete, so it is the position the agent had when navigation
  // went off. The running step must not write its result over it.
  const Vector3 stopped = standing->position;
  crowd.Complete();
  EXPECT_EQ(standing->position, stopped);
  EXPECT_EQ(standing->velocity, kZero);
}

TEST(Crowd, PileOnOneSpotOpensUp) {
  JobPool jobs(1);
  for (const Vector3& wish : {kZero, Vector3(-2, 0, 0)}) {
    SCOPED_TRACE(testing::Message() << "wishing for " << wish.x);
    Crowd crowd(jobs);
    std::vector<std::shared_ptr<CrowdAgent>> pile;
    for (int i = 0; i < 30; ++i) {
      // The agents share exactly the same point, so there is no direction from one to another to
      // push along. The second pass also gives them a common wish, which does nothing to part
      // them.
      pile.push_back(crowd.AddAgent({.position = {1, 0, 1}, .preferredVelocity = wish, .maxSpeed = 2}));
    }
    for (int step = 0; step < 180; ++step) Step(crowd);
    float closest = INFINITY;
    for (const auto& agent : pile) {
      for (const auto& other : pile) {
        // Compares the pointers, since an agent's distance to itself is 0 and would hide the
        // result.
        if (other != agent) closest = std::min(closest, Distance(agent->position, other->position));
      }
    }
    EXPECT_GT(closest, 0.9f);
  }
}

TEST(CrowdThreaded, AgentsComeGoAndAreMovedWhileAStepRuns) {
  // Declared before both crowds and therefore destroyed after them, so the pool still exists when
  // the crowd goes with its last step scheduled.
  JobPool jobs(4);
  Crowd crowd(jobs);
  Crowd otherCrowd(jobs);
  const auto moved = crowd.AddAgent({.position = {-3, 0, 0}, .preferredVelocity = {1, 0, 0}});
  const auto leaving = crowd.AddAgent({.position = {0, 0, 0}, .navigationEnabled = false});
  const auto stranger = otherCrowd.AddAgent({});
  for (int step = 0; step < 10; ++step) Step(crowd);

  crowd.Schedule(kStepSeconds);
  const auto joining = crowd.AddAgent({.position = {0, 0, 5}, .preferredVelocity = {0, 0, 1}});
  crowd.RemoveAgent(leaving);
  // Removing an agent twice, removing null and removing an agent of another crowd must leave both
  // crowds as they are. Two agents plus one that joins minus one that leaves gives the count of 2,
  // even before Complete.
  crowd.RemoveAgent(leaving);
  crowd.RemoveAgent(nullptr);
  crowd.RemoveAgent(stranger);
  EXPECT_EQ(crowd.AgentCount(), 2);
  EXPECT_EQ(otherCrowd.AgentCount(), 1);
  moved->position = {-2, 0, 0};
  crowd.Complete();
  EXPECT_EQ(moved->position, Vector3(-2, 0, 0)) << "the step undid a move made while it ran";
  EXPECT_EQ(joining->position, Vector3(0, 0, 5)) << "a step moved an agent added after it began";

  // A step without time moves nothing.
  crowd.Schedule(0);
  crowd.Complete();
  EXPECT_EQ(moved->position, Vector3(-2, 0, 0));

  // The one that left no longer stands in the way.
  for (int step = 0; step < 180; ++step) Step(crowd);
  // In three seconds at speed 1 the joining agent can get from z = 5 to 8 and the moved one from x
  // = -2 to 1. The check on z below shows that the moved one did not swerve where the removed
  // agent had stood.
  EXPECT_GT(joining->position.z, 7);
  EXPECT_GT(moved->position.x, 0.5f);
  EXPECT_EQ(leaving->position, kZero);
  EXPECT_LT(std::abs(moved->position.z), 0.01f);

  // The crowd may go while a step runs.
  crowd.Schedule(kStepSeconds);
}

}  // namespace
}  // namespace drevomil
