/// What a guide overlay hands the player's touches to: the menus' pass-through component derives from it,
/// and the guide panel binds the first one in an overlay to the step's target.
#pragma once

#include "data/records/GuideStaticData.h"
#include "engine/scene/Component.h"

namespace drevomil {

class GuidePassThrough : public Component {
 public:
  /// With no target, or `None`, nothing is passed.
  virtual void Bind(GuideObjectEventType passType, Ref<SceneObject> guideObject) = 0;
};

}  // namespace drevomil
