/// Emits and shows short-lived sprites. A particle's path is a formula of its age, so only emitting and
/// drawing cost anything. docs/rendering.md describes the fields.
#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace drevomil {

/// A value that each particle draws for itself. Authored as one number or as `[low, high]`.
struct Spread {
  float low = 0;
  float high = 0;
};
void ReadPlain(const JsonNode& node, Spread& spread);

/// Where particles start, and which way they fly.
enum class EmitterShape {
  Sphere,      ///< Within the radius; outward.
  Hemisphere,  ///< The same, on the upper side.
  Disc,        ///< Within the radius on the x-z plane; outward.
  Ring,        ///< On the edge of that disc; outward.
  Cone,        ///< Within the radius; up to `coneAngle` off forward.
  Box,         ///< Within `box`; up.
};

/// `Play`, `Stop`, `Clear`, `Simulate` and `IsAlive` take in the systems of the object's descendants.
class ParticleSystem : public EffectRenderer {
 public:
  static void Describe(Schema& schema);
  Bounds WorldBounds() const override;

  /// Starts emitting from the beginning.
  void Play();
  /// Stops emitting; the particles live on.
  void Stop();
  void Clear();
  /// Advances by hand. From then on a system stands still between such calls, until it is played again.
  void Simulate(float seconds);
  /// Whether any particle is left, or still to come.
  bool IsAlive() const;
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  /// Leaves new particles behind in that object's space, until the system is next enabled.
  void SetCustomSimulationSpace(Ref<SceneObject> space);

  Asset<Sprite> sprite;
  Facing facing = Facing::Camera;
  bool playOnEnable = true;
  bool loop = false;
  /// Leaves particles behind in the world, instead of carrying them along.
  bool worldSpace = false;
  float delay = 0;
  float duration = 1;
  int burst = 0;
  float rate = 0;
  float ratePerUnit = 0;
  int maxParticles = 200;

  EmitterShape shape = EmitterShape::Sphere;
  float radius = 0;
  float coneAngle = 25;
  Vector3 box{1, 1, 1};

  Spread life{0.5f, 0.5f};
  Spread speed;
  Spread size{1, 1};
  Spread angle;
  Spread spin;
  Vector3 velocity;
  float gravity = 0;
  float drag = 0;
  float orbit = 0;
  float aspect = 1;
  float stretch = 0;
  Curve sizeOverLife;
  Curve alphaOverLife{{{0.5f, 1}, {1, 0}}};
  Gradient colors;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Validate() const override;
  void Advance(float seconds) override;
  Sphere CullingSphere() const override;
  void Draw(Brush& brush) const override;

 private:
  /// Its motion is in the emitter's frame, which a particle that is left behind keeps as it was at birth.
  struct Particle {
    Vector3 start;
    Vector3 velocity;
    Vector3 origin;
    Quaternion rotation;
    float age;
    float life;
    float size;
    float angle;
    float spin;
  };
  struct Motion {
    Vector3 position;
    Vector3 velocity;
  };

  template <class Visit>
  void ForFamily(const Visit& visit) const;
  void Rewind();
  void Run(float seconds);
  void EmitDuring(float seconds);
  void Emit(float age, const Vector3& origin);
  Ray DrawLaunch();
  bool LeavesParticlesBehind() const { return worldSpace || space_; }
  /// The emitter's place in the space that particles are left in.
  Vector3 EmitterOrigin() const;
  Vector3 WorldOrigin(const Particle& particle) const;
  Quaternion WorldRotation(const Particle& particle) const;
  Motion LocalMotion(const Particle& particle) const;
  Vector3 WorldPosition(const Particle& particle, const Motion& motion) const;

  std::vector<Particle> particles_;
  RandomGenerator random_;
  Ref<SceneObject> space_;
  Vector3 lastOrigin_;
  double playhead_ = 0;
  /// The part of a particle that the rates have earned.
  float owed_ = 0;
  int burstsDone_ = 0;
  bool emitting_ = false;
  bool manual_ = false;
  bool placed_ = false;
};

}  // namespace drevomil
