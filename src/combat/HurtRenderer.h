/// Damage numbers drawn in the world as rows of sprite digits, and the digit they are made of.
#pragma once

#include <array>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Schema;
class SpriteRenderer;

class SpriteNumber : public Component {
 public:
  static void Describe(Schema& schema);

  std::vector<Asset<Sprite>> signs;
  std::vector<Asset<Sprite>> numbers;

  void SetNumber(int digit);
  void SetSign();
  /// World width of what it shows now.
  float Width() const;

 protected:
  void Awake() override;

 private:
  void Show(const Asset<Sprite>& sprite);

  Ref<SpriteRenderer> render;
  Color color = kWhite;
};

/// On the hit-tip template: a sign and the digits of a hit, in one of three sizes.
class HurtRenderer : public Component {
 public:
  static void Describe(Schema& schema);
  static constexpr float kSpacing = 0.8f;

  /// Small, medium, large.
  std::vector<Prefab> numberStyles;
  /// The plate behind large numbers.
  Prefab numberBg;

  /// In the size that the number calls for; a negative one is drawn as 0.
  void DrawHurtNumber(int number);
  /// Refuses a negative number, and then shows nothing.
  void RenderNumber(int aNum, int styleIdx);
  const std::vector<Ref<SpriteNumber>>& Numbers() const { return numbers; }
  Ref<SceneObject> Background() const { return bg; }

 protected:
  void Validate() const override;

 private:
  Ref<SpriteNumber> SpawnDigit(const Prefab& prefab, const Vector3& position);
  /// Sends the digits of the last number back to the pool.
  void ReturnDigits();

  std::vector<Ref<SpriteNumber>> numbers;
  Ref<SceneObject> bg;
};

/// The plain sibling: digits only, and it keeps the elements it can.
class NumberRenderer : public Component {
 public:
  static void Describe(Schema& schema);

  Prefab genaricNumber;

  void RenderNumber(int aNum);
  const std::vector<Ref<SpriteNumber>>& Numbers() const { return numbers; }

 private:
  std::vector<Ref<SpriteNumber>> numbers;
};

/// Destroys its object once its particles are gone.
class ParticlesAutoDestroy : public Component {
 public:
  static void Describe(Schema&) {}

 protected:
  void Start() override;
  void Update() override;

 private:
  Ref<class ParticleSystem> ps;
};

}  // namespace drevomil
