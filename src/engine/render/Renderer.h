/// The base of all components that show something in the world.
#pragma once

#include <string_view>

#include "engine/animation/Tintable.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Brush;

/// Later layers cover earlier ones. There is no depth buffer.
enum class SortingLayer { Ground, Decals, Shadows, Figures, Effects, Numbers };

/// Which way a flat thing is turned.
enum class Facing {
  Object,  ///< In its object's x-y plane.
  Ground,  ///< In its object's x-z plane, with its top toward forward.
  Camera,  ///< Upright on the screen; of its object's rotation only the roll counts.
  Travel,  ///< Flat to the screen, with its right side pointing where its object's forward does.
};

/// The shader values that every renderer knows, each 0..1. Unlike others, they never split a draw call.
inline constexpr std::string_view kFlashProperty = "_Fresnel";
inline constexpr std::string_view kDissolveProperty = "_Dissolve";

struct Sphere {
  Vector3 center;
  float radius = 0;
};

/// Drawn by layer, then by order, then from far to near along the ground. Animation clips colour it through
/// `Tintable`.
class Renderer : public Component, public Tintable {
 public:
  static void Describe(Schema& schema);

  Color Tint() const override { return color; }
  void SetTint(const Color& value) override { color = value; }

  /// Round all that it draws, in the world; for what faces the camera, as if it did not.
  virtual Bounds WorldBounds() const = 0;

  const PropertyBlock& Properties() const { return properties_; }
  void SetProperties(const PropertyBlock& properties);
  /// Changes one of the properties.
  void SetFloat(std::string_view name, float value);

  Color color;
  /// 0 covers what lies behind, 1 adds light to it.
  float additive = 0;
  /// None draws the picture times the colour.
  Asset<Material> material;
  SortingLayer sortingLayer = SortingLayer::Figures;
  int sortingOrder = 0;
  /// Sorts as if it stood that much nearer.
  float sortingBias = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Holds all that it draws, from whichever side. A radius of 0 means that there is nothing to draw.
  virtual Sphere CullingSphere() const;
  virtual void Draw(Brush& brush) const = 0;

 private:
  friend class Brush;
  friend class Stage;
  void CacheProperties();

  PropertyBlock properties_;
  /// The properties without the flash and the dissolve, which travel with the vertices.
  PropertyBlock paintValues_;
  float flash_ = 0;
  float dissolve_ = 0;
  int stageIndex_ = -1;
};

/// A renderer that changes by itself, after all else has moved in a frame.
class EffectRenderer : public Renderer {
 public:
  static void Describe(Schema& schema);

  /// Runs on real time, and so goes on in a pause.
  bool useUnscaledTime = false;

 protected:
  EffectRenderer() { sortingLayer = SortingLayer::Effects; }
  void OnEnable() override;
  void OnDisable() override;
  virtual void Advance(float seconds) = 0;

 private:
  friend class Stage;
  int effectIndex_ = -1;
};

}  // namespace drevomil
