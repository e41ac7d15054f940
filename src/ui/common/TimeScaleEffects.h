/// Keep effects of the interface moving while the game stands still, and fit them to the screen's shape:
/// a pause sets the time scale to 0, and a panel shown in it should still come alive.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace drevomil {

class Animation;
class Animator;
class Canvas;
class Image;
class ParticleSystem;

/// Plays the clips and particles of its object and of its active descendants in real time.
class IgnoreTimeScale : public Component {
 public:
  static void Describe(Schema& schema);

  std::vector<Ref<Animation>> animationList;
  std::vector<Ref<Animator>> animatorList;
  std::vector<Ref<ParticleSystem>> particleSystemList;
  /// Seconds since it was last enabled.
  float progressTime = 0;

 private:
  void Start() override;
  void OnEnable() override { progressTime = 0; }
  void LateUpdate() override;
};

/// The same for its own object only.
class IgnoreTimeScaleOnlyOne : public Component {
 public:
  static void Describe(Schema& schema);

  Ref<Animation> currentAnimation;
  Ref<Animator> currentAnimator;
  Ref<ParticleSystem> currentParticleSystem;
  float progressTime = 0;

 private:
  void Start() override;
  void OnEnable() override { progressTime = 0; }
  void Update() override;
};

/// Hands the images' materials the real time, as "_UnscaleTime", for shaders that animate.
class IgnoreTimeScaleImage : public Component {
 public:
  static void Describe(Schema& schema);
  std::vector<Ref<Image>> images;

 private:
  void Update() override;
};

/// Shrinks the particles under it on screens narrower than the design, once.
class UIParticleScale : public Component {
 public:
  static void Describe(Schema& schema);

  float designWidth = 1080;
  float designHeight = 1920;

 private:
  struct ScaleData {
    Ref<SceneObject> transform;
    Vector3 beginScale{1};
  };
  void Awake() override;
  void Start() override;

  std::vector<ScaleData> scaleDatas;
};

/// Lets the canvas on its object match the height on screens wider than its reference, else the width.
class UIScaler : public Component {
 public:
  static void Describe(Schema& schema);

 private:
  void Awake() override;
  void Update() override;
  void Apply();

  Ref<Canvas> scaler;
  Vector2 standard{1080, 1920};
  Vector2 device{0};
};

}  // namespace drevomil
