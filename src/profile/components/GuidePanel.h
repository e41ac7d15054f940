/// The menu hub's guide panel: it puts a step's overlay on the guide canvas, points it at the control to
/// press and hands the overlay's touches to that control.
#pragma once

#include "engine/scene/Component.h"
#include "profile/ProfilePort.h"
#include "profile/ProfileRecords.h"

namespace drevomil {

class Guide;

class GuidePanel : public Component, public IGuidePresenter {
 public:
  static void Describe(Schema& schema);

  /// Throws `ContentError` for an overlay template that is missing or broken.
  void TriggerGuide(GuideInfo& info, bool repeat) override;
  void FinishedGuide() override;
  /// The control registered for the step; none when there is none.
  static Ref<SceneObject> GetGuideTargetObject(const GuideStaticData& data);
  /// A point of the battle's world, seen on the screen, in the plane of the interface; zero when the battle
  /// shows it nowhere.
  static Vector3 WordToCanvasPos(Vector3 world);

  /// The overlay on show.
  Ref<SceneObject> guideInstance;

 private:
  /// Points the overlay's highlight at the control, and says whether there was one to point at.
  bool PointAtTarget(const Ref<Guide>& guide, const GuideStaticData& data) const;
  /// Points it at the world position of this show, if there is one.
  static bool PointAtWorldTarget(const Ref<Guide>& guide, const GuideInfo& info);
};

}  // namespace drevomil
