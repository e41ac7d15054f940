/// The helpers of `GameHelper` that ask the navigation mesh.
#pragma once

#include "core/CorePort.h"
#include "engine/math/Random.h"
#include "engine/physics/NavMesh.h"

namespace drevomil::GameHelper {

/// How far from the drawn point a walkable one may lie.
inline constexpr float kNearPosSearchDistance = 50;

/// A walkable point a random distance from the hero along x and along z, each between the two, in either
/// direction; the hero's own place when no walkable point lies near that. Outside a battle, the origin stands
/// for the hero.
inline Vector3 GetPlayerNearPos(float minDis, float maxDis) {
  const Vector3 hero = CorePort->HeroPosition().value_or(kZero);
  const auto sign = [] { return Random::Range(0.f, 1.f) > 0.5f ? 1.f : -1.f; };
  // Drawn one after another, so that a seed gives the same point.
  const float dx = Random::Range(minDis, maxDis);
  const float sx = sign();
  const float dz = Random::Range(minDis, maxDis);
  const float sz = sign();
  const Vector3 candidate(hero.x + dx * sx, hero.y, hero.z + dz * sz);
  return NavMesh::SamplePosition(candidate, kNearPosSearchDistance).value_or(hero);
}

}  // namespace drevomil::GameHelper
