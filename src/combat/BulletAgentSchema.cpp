/*
 * Ties each authored name of a BulletAgent to a pointer to the member that holds its value, in one
 * chain of Field calls on the Schema passed in.
 */
#include "combat/BulletAgent.h"
#include "engine/assets/Schema.h"

namespace drevomil {

// Works on pointers to members and reads no object, so it settles where values go, not what they
// are.
void BulletAgent::Describe(Schema& schema) {
  using W = BulletAgent;
  // The string and the member pointer are separate arguments: renaming a member in code leaves the
  // authored name as it was, and changing a string changes the name under which the value is
  // authored. A wrong member fails to compile, while a wrong string does not. Mind the near twins
  // firePoint and firePoints, and bulletPrefab and bulletPrefabs, which are distinct entries bound
  // to distinct members.
  schema.Field("bulletYAngles", &W::bulletYAngles)
      .Field("bulletRandomOffset", &W::bulletRandomOffset)
      .Field("bulletLocalOffset", &W::bulletLocalOffset)
      .Field("bulletYAngleRandom", &W::bulletYAngleRandom)
      .Field("bulletYAngleStep", &W::bulletYAngleStep)
      .Field("isBulletYAngleAround", &W::isBulletYAngleAround)
      .Field("isBulletYAngleAccumulation", &W::isBulletYAngleAccumulation)
      .Field("bulletTargetAreas", &W::bulletTargetAreas)
      .Field("bulletTargetAreaOffset", &W::bulletTargetAreaOffset)
      .Field("bulletTargetAreaRadius", &W::bulletTargetAreaRadius)
      .Field("bulletTargetAreaSpeed", &W::bulletTargetAreaSpeed)
      .Field("isBulletOneTarget", &W::isBulletOneTarget)
      .Field("isBulletAround", &W::isBulletAround)
      .Field("isBulletDestroyWait", &W::isBulletDestroyWait)
      .Field("bulletAnchorName", &W::bulletAnchorName)
      .Field("isBulletAtFeet", &W::isBulletAtFeet)
      .Field("isIgnoreScale", &W::isIgnoreScale)
      .Field("bulletMirrorAngles", &W::bulletMirrorAngles)
      .Field("isLerpToTargetRotation", &W::isLerpToTargetRotation)
      .Field("lerpRandomAngles", &W::lerpRandomAngles)
      .Field("firePoint", &W::firePoint)
      .Field("firePoints", &W::firePoints)
      .Field("isBulletAtUI", &W::isBulletAtUI)
      .Field("attachToAroundRoot", &W::attachToAroundRoot)
      .Field("spawnByAroundRoot", &W::spawnByAroundRoot)
      .Field("targetType", &W::targetType)
      .Field("isOriginAtTarget", &W::isOriginAtTarget)
      .Field("isAroundOwner", &W::isAroundOwner)
      .Field("minTargetRadius", &W::minTargetRadius)
      .Field("bulletPrefabs", &W::bulletPrefabs)
      .Field("isIgnoreAmount", &W::isIgnoreAmount)
      .Field("isShield", &W::isShield)
      .Field("isShieldFreeze", &W::isShieldFreeze)
      .Field("shieldFreezeEffect", &W::shieldFreezeEffect)
      .Field("UseSubAmount", &W::UseSubAmount)
      .Field("SubAmount", &W::SubAmount)
      .Field("startupDelay", &W::startupDelay)
      .Field("fireSound", &W::fireSound)
      .Field("bulletPrefab", &W::bulletPrefab);
}

}  // namespace drevomil
