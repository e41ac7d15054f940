/*
 * Each frame every marker with an origin is placed on a circle around that actor, at its own
 * running angle plus a share of the full turn. The share comes from one count of enabled markers
 * that all instances read, raised on enabling and lowered on disabling.
 */
#include "combat/BulletTargetArea.h"

#include "battle/Agent.h"
#include "core/GameHelper.h"
#include "engine/PerRun.h"

namespace drevomil {

namespace {

struct MarkerCount {
  int count = 0;
};
constexpr PerRun<MarkerCount> markers;

}  // namespace

int& BulletTargetArea::arenaCount() { return markers->count; }

void BulletTargetArea::Init(Ref<Agent> originAgent, float orbitSpeed, const Vector3& orbitOffset,
                            float radius) {
  origin = originAgent;
  speed = orbitSpeed;
  offset = orbitOffset;
  areaRadius = radius;
  Object().SetLocalScale(kOne * (2 * radius));
  angle = 0;
}

void BulletTargetArea::OnInfoChanged(float orbitSpeed, const Vector3& orbitOffset) {
  speed = orbitSpeed;
  offset = orbitOffset;
}

void BulletTargetArea::OnEnable() { areaIdx = arenaCount()++; }

void BulletTargetArea::OnDisable() { --arenaCount(); }

void BulletTargetArea::Update() {
  angle += speed * GameHelper::deltaTime();
  if (angle > 360) angle -= 360;
  if (angle < 0) angle += 360;
  if (!origin) return;
  const int count = std::max(arenaCount(), 1);
  // With three markers enabled, indices 0, 1 and 2 are put 0, 120 and 240 degrees ahead of their
  // angles.
  const float spread = 360.f / static_cast<float>(count) * static_cast<float>(areaIdx);
  Object().SetPosition(origin->FeetPosition() + Yaw(angle + spread) * offset);
}

}  // namespace drevomil
