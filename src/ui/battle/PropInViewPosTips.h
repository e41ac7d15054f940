/// The marker of a dropped pick-up on the battle display: it sits over the pick-up while it is on screen
/// and at the nearest screen edge while it is not, with an arrow turned toward it and the pick-up's icon
/// shown only off screen. It shrinks with the hero's distance, and asks to be removed once its pick-up is
/// gone or taken.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace drevomil {

class Image;
class PropBase;

class PropInViewPosTips : public Component {
 public:
  static void Describe(Schema& schema);
  using RemoveHandler = std::function<void(Ref<PropInViewPosTips>)>;

  /// `parent` is the display's rectangle, in whose space the marker is placed.
  void Init(Ref<PropBase> target, Ref<SceneObject> parent, RemoveHandler removeHandler);

  Ref<Image> ImgTipIcon;
  Ref<SceneObject> arrow;
  Ref<SceneObject> rectTransform;
  Ref<PropBase> cachedTarget;
  bool showing = false;
  /// Scaled seconds at `Init`.
  float startTime = 0;
  /// The last screen point, in pixels.
  Vector3 screenPosTemp{0};
  RemoveHandler OnRemoveHandler;
  Vector3 iconInitLocalPos{0};

 protected:
  void Update() override;

 private:
  /// The target is gone, dead or being taken.
  bool IsTargetLost() const;
  void Place();

  /// The target's pool life at `Init`; a later one is another pick-up.
  int targetLife_ = 0;
  bool iconPositionTaken_ = false;
};

}  // namespace drevomil
