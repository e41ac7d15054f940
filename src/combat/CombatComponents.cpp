/*
 * Lists the component types of this area in the registry, in groups for weapons, camera and touch,
 * effects and numbers.
 */
#include "combat/CombatComponents.h"

#include "combat/Bullet.h"
#include "combat/BulletAgent.h"
#include "combat/BulletManager.h"
#include "combat/BulletTargetArea.h"
#include "combat/Cam_Follow.h"
#include "combat/CameraMultiTarget.h"
#include "combat/EasyCameraShaker.h"
#include "combat/EffectHandler.h"
#include "combat/FaceToBattleCamera.h"
#include "combat/HitEnemyNumberHandler.h"
#include "combat/HurtRenderer.h"
#include "combat/ShieldChargeOrigin.h"
#include "combat/TouchJoystickParent.h"
#include "combat/WeaponSoundManager.h"
#include "engine/assets/ComponentRegistry.h"

namespace drevomil {

void RegisterCombatComponents(ComponentRegistry& registry) {
  // A new component has to be added to one of these lists, with its header included above, to be
  // registered here.
  registry
      .Add<Bullet, BulletAgent, BulletManager, BulletTargetArea, ShieldChargeOrigin, WeaponSoundManager>();
  // TouchAim and TouchJoyLookAround have no include named after them; they come in through the
  // headers above.
  registry.Add<Cam_Follow, CameraMultiTarget, EasyCameraShaker, TouchJoystickParent, TouchAim,
               TouchJoyLookAround>();
  registry.Add<EffectHandler, FaceToBattleCamera, SpriteNumber, HurtRenderer, NumberRenderer,
               ParticlesAutoDestroy>();
  registry.Add<HitEnemyNumberHandler>();
}

}  // namespace drevomil
