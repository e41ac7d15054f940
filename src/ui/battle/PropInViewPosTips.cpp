/*
 * Keeps the marker placed from frame to frame while its pick-up can be taken. Init binds a target
 * and places the marker at once; Update then either places it again or, when the target is lost,
 * calls the remove handler and goes quiet until the next Init. The removal is left to the handler:
 * the marker neither hides nor destroys itself.
 */
#include "ui/battle/PropInViewPosTips.h"

#include <cmath>

#include "battle/Agent.h"
#include "battle/GameWorld.h"
#include "battle/PropBase.h"
#include "core/GameHelper.h"
#include "data/StaticDatas.h"
#include "engine/assets/Schema.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Widget.h"
#include "profile/GameHelperRewards.h"

namespace drevomil {

namespace {

/// The turn that brings the up axis onto `direction`, in the display's plane; none for a zero direction.
Quaternion UpOnto(Vector2 direction) {
  if (direction == Vector2(0)) return kNoRotation;
  // A direction of (1, 0) gives atan2(-1, 0), -90 degrees: a clockwise quarter turn that takes up
  // to the right.
  return AngleAxis(glm::degrees(std::atan2(-direction.x, direction.y)), Vector3(0, 0, 1));
}

}  // namespace

void PropInViewPosTips::Describe(Schema& schema) {
  schema.Required("ImgTipIcon", &PropInViewPosTips::ImgTipIcon).Required("arrow", &PropInViewPosTips::arrow);
}

void PropInViewPosTips::Init(Ref<PropBase> target, Ref<SceneObject> parent, RemoveHandler removeHandler) {
  // Taken once the icon's own rectangle has placed it, and before any turn moves it.
  if (!iconPositionTaken_) iconInitLocalPos = ImgTipIcon->Object().LocalPosition();
  iconPositionTaken_ = true;
  rectTransform = parent;
  cachedTarget = target;
  targetLife_ = target ? target->Object().Life() : 0;
  OnRemoveHandler = std::move(removeHandler);
  startTime = GameHelper::GameTime();
  showing = true;
  ImgTipIcon->overrideSprite =
      target ? GameHelper::GetRewardIcon(RewardType::Prop, target->Info.Id) : nullptr;
  Place();
}

// Null is tested first because the rest reads the target. The life check catches an object taken
// back and handed out again, which could pass the other tests as a live pick-up.
bool PropInViewPosTips::IsTargetLost() const {
  return !cachedTarget || cachedTarget->Object().Life() != targetLife_ ||
         !cachedTarget->Object().IsActiveInHierarchy() || cachedTarget->isDead || cachedTarget->IsPicking;
}

void PropInViewPosTips::Update() {
  if (!showing) return;
  if (IsTargetLost()) {
    // Cleared first, so the handler is called at most once per Init.
    showing = false;
    if (OnRemoveHandler) OnRemoveHandler(Ref<PropInViewPosTips>(this));
    return;
  }
  Place();
}

void PropInViewPosTips::Place() {
  const Ref<GameWorld> world = GameWorld::Instance();
  const Ref<Camera> camera = world ? world->MainCamera() : nullptr;
  if (!camera || !rectTransform || IsTargetLost()) return;
  Vector3 viewport(0);
  const bool inView = world->IsInView(cachedTarget->Object().Position(), viewport);
  const float distance =
      world->CurrentPlayer ? glm::distance(world->CurrentPlayer->FeetPosition(), cachedTarget->FeetPosition())
                           : 0;

  // A pick-up past the right side at (1.3, 0.5) becomes (1, 0.5), on the edge at the same height.
  viewport.x = Clamp01(viewport.x);
  viewport.y = Clamp01(viewport.y);
  screenPosTemp = Camera::ViewportToScreenPoint(viewport);
  Widget& rect = Widget::Of(*rectTransform);
  const Vector2 local = rect.ScreenToLocal(Vector2(screenPosTemp.x, screenPosTemp.y));
  Object().SetLocalPosition(Vector3(local, 0));

  const float range = StaticDatas->EnemyTipDistanceMax - StaticDatas->EnemyTipDistanceMin;
  Object().SetLocalScale(
      Lerp(kOne * StaticDatas->EnemyTipScaleMax, kOne * StaticDatas->EnemyTipScaleMin, distance / range));

  // The arrow's picture points down at rest: after the half turn it points along the direction.
  const Quaternion turn =
      UpOnto(Normalized(local - rect.LocalRect().Center())) * AngleAxis(180, Vector3(0, 0, 1));
  // For a marker straight right of the centre, UpOnto gives -90 and the half turn makes it 90,
  // which swings the down-pointing picture to the right.
  arrow->SetLocalRotation(turn);
  // Turning the offset keeps the icon in the same place relative to the arrow.
  ImgTipIcon->Object().SetLocalPosition(turn * iconInitLocalPos);
  ImgTipIcon->Object().SetActive(!inView);
}

}  // namespace drevomil
