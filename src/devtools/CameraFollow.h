/// Holds its object above `Player` at a height that a slider sets, from `_height` to five times that.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Slider.h"

namespace drevomil {

class CameraFollow : public Component {
 public:
  static void Describe(Schema& schema);

  Ref<SceneObject> Player;
  float _height = 20;
  bool _followplayer = false;
  float _currentheight = 20;
  /// Where the player picks the height; none leaves it at `_height`.
  Ref<Slider> heightSlider;

 private:
  static constexpr float kHighestShare = 5;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace drevomil
