#include "engine/crowd/CrowdSolver.h"

#include <array>
#include <cmath>
#include <numbers>

namespace drevomil {
namespace {

/// Short, so that agents keep their pace along walls and through gaps.
constexpr float kWallHorizonSeconds = 0.25f;
/// Overlaps are eased apart over this time; undoing them in one step makes a packed crowd tremble.
constexpr float kSeparationSeconds = 0.15f;
/// Agents are noticed from this many seconds' walk away, or from the least sight if that is farther.
constexpr float kSightSeconds = 1;
constexpr float kLeastSight = 1;
/// A hemmed-in agent looks only this much beyond its last step's farthest neighbour.
constexpr float kSightMargin = 0.15f;
/// Tilts every encounter a little to the same side, or two agents dead ahead would wait for ever.
constexpr float kSideBias = 1e-3f;
/// Agents that touch bind each other to their present velocities, so a packed crowd would swirl for ever
/// and carry its members off. Motion that an agent does not want is therefore expected to die away.
constexpr float kDriftDecayPerSecond = 3;
/// The golden angle, in turns: consecutive agents' own ways lie as far apart as they can.
constexpr double kGoldenTurns = 0.3819660112501051;

/// The relative velocities that bring two discs together within the horizon form a cone with a rounded tip.
/// Gives its outward normal where it is nearest to a velocity, which is given from the centre of the tip.
Vector2 ConeNormal(Vector2 offset, float sqrDistance, float radii, Vector2 fromTip) {
  const float ahead = dot(fromTip, offset);
  const float sqrFromTip = SqrLength(fromTip);
  if (ahead < 0 && ahead * ahead > radii * radii * sqrFromTip) return fromTip / std::sqrt(sqrFromTip);
  const Vector2 across = Perpendicular(offset);
  const float tangent = std::copysign(std::sqrt(sqrDistance - radii * radii), dot(across, fromTip));
  return (across * tangent - offset * radii) / sqrDistance;
}

Vector2 WantedPart(const CrowdSolver::Mover& mover) {
  const Vector2 heading = Normalized(mover.preferredVelocity);
  return heading * std::max(0.f, dot(heading, mover.velocity));
}

/// A direction of the agent's own, spread like the seeds of a sunflower.
Vector2 OwnWay(int slot) {
  const double turns = std::fmod(kGoldenTurns * slot, 1.0);
  const auto angle = static_cast<float>(turns * 2 * std::numbers::pi);
  return {std::cos(angle), std::sin(angle)};
}

/// Opposite directions for two agents on the very same spot. Each agent leans toward its own way whatever
/// the other, so that a whole pile of them opens up; were the directions to depend on the pair alone, those
/// in the middle would be pushed every way at once and stay.
Vector2 PartingDirection(int slot, int otherSlot) {
  const Vector2 apart = OwnWay(slot) - OwnWay(otherSlot);
  const float length = Length(apart);
  if (length > kShortestVector) return apart / length;
  return {slot < otherSlot ? 1.f : -1.f, 0};
}

}  // namespace

void CrowdSolver::Prepare() {
  grid_.Build(discs);
  results.resize(movers.size());
  sorted_.resize(movers.size());
  for (int slot = 0; slot < std::ssize(sorted_); ++slot) {
    Mover& mover = sorted_[slot] = movers[grid_.IndexAt(slot)];
    mover.velocity = Lerp(mover.velocity, WantedPart(mover), kDriftDecayPerSecond * seconds);
  }
}

void CrowdSolver::Solve(int begin, int end) {
  const std::vector<const Walls*> nearObstacles = ObstaclesNear(begin, end);
  for (int slot = begin; slot < end; ++slot) results[grid_.IndexAt(slot)] = SolveAgent(slot, nearObstacles);
}

WallProbe CrowdSolver::ProbeAt(int slot) const {
  const Mover& mover = sorted_[slot];
  return {grid_.At(slot).centre, mover.obstacleRadius, mover.maxSpeed,
          std::max(kWallHorizonSeconds, seconds)};
}

std::vector<const Walls*> CrowdSolver::ObstaclesNear(int begin, int end) const {
  std::vector<const Walls*> found;
  if (obstacles.empty()) return found;
  GroundBox box;
  for (int slot = begin; slot < end; ++slot) {
    const WallProbe probe = ProbeAt(slot);
    box.Include(probe.centre, probe.Range());
  }
  for (const Walls& walls : obstacles) {
    if (walls.Box().Overlaps(box)) found.push_back(&walls);
  }
  return found;
}

HalfPlane CrowdSolver::Avoid(int slot, int otherSlot) const {
  const Mover& own = sorted_[slot];
  const Mover& other = sorted_[otherSlot];
  const Vector2 offset = grid_.At(otherSlot).centre - grid_.At(slot).centre;
  const float radii = grid_.At(otherSlot).radius + grid_.At(slot).radius;
  const float sqrDistance = SqrLength(offset);
  const Vector2 relative = own.velocity - other.velocity;

  Vector2 normal;
  float perSecond;
  if (sqrDistance > radii * radii) {
    perSecond = 1 / std::max(own.timeHorizon, seconds);
    const Vector2 fromTip = relative - offset * perSecond + Perpendicular(offset) * kSideBias;
    normal = ConeNormal(offset, sqrDistance, radii, fromTip);
  } else {
    perSecond = 1 / std::max(kSeparationSeconds, seconds);
    const float distance = std::sqrt(sqrDistance);
    normal = distance > kShortestVector ? offset / -distance : PartingDirection(slot, otherSlot);
  }

  // Two that both steer each make half of the change.
  const float change = (dot(normal, offset) + radii) * perSecond - dot(normal, relative);
  return HalfPlane::Of(normal, dot(normal, own.velocity) + change * (other.navigates ? 0.5f : 1.f));
}

CrowdSolver::Result CrowdSolver::SolveAgent(int slot, std::span<const Walls* const> nearObstacles) const {
  const Mover& mover = sorted_[slot];
  if (!mover.navigates) return {.sight = INFINITY};

  std::array<HalfPlane, kMostHalfPlanes> planes;
  const WallProbe probe = ProbeAt(slot);
  GroundBox box;
  box.Include(probe.centre, probe.Range());
  int wallCount = 0;
  for (const Walls* walls : nearObstacles) {
    if (!walls->Box().Overlaps(box)) continue;
    wallCount =
        walls->Constrain(probe, std::span(planes).first(kMostHalfPlanes - kMostNeighbours), wallCount);
  }

  const float sight = std::min(mover.sight, std::max(kLeastSight, mover.maxSpeed * kSightSeconds));
  const Neighbours neighbours = grid_.Nearest(slot, sight);
  const int count = neighbours.Count();
  for (int rank = 0; rank < count; ++rank) planes[wallCount + rank] = Avoid(slot, neighbours.Slot(rank));

  const auto held = std::span(planes).first(wallCount + count);
  return {ChooseVelocity(held, wallCount, mover.preferredVelocity, mover.maxSpeed),
          count == kMostNeighbours ? std::max(neighbours.Gap(count - 1), 0.f) + kSightMargin : INFINITY};
}

}  // namespace drevomil
