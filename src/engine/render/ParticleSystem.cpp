/*
 * Emits particles with randomly picked starting values and works out where each one is from its
 * age alone, so no position is carried from frame to frame. Advance leads to Run, which ages the
 * particles, drops the dead, emits what the step has earned and then moves the playhead. Drawing
 * and bounds share LocalMotion and WorldPosition, and so agree on places. Play, Stop, Clear,
 * Simulate and IsAlive work on the whole family that ForFamily finds. Simulate takes a system off
 * the frame's clock until Play or OnEnable puts it back.
 */
#include "engine/render/ParticleSystem.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/assets/Schema.h"
#include "engine/render/Brush.h"

namespace drevomil {
namespace {

/// Drag below this is none, and the motion has no exponential in it.
constexpr float kNoDrag = 1e-4f;
/// Far past what an effect shows, and few enough to emit in one frame: a limit on counts and rates, and on
/// what one frame emits when the emitter is carried far at once.
constexpr int kMostParticles = 10000;
/// Seconds. A shorter cycle would burst many times in one frame.
constexpr float kShortestCycle = 0.01f;

float Pick(RandomGenerator& random, const Spread& spread) { return random.Range(spread.low, spread.high); }

/// How far a thing launched at speed 1 has gone after `t` seconds of drag `k`, and its speed then.
std::pair<float, float> Dragged(float t, float k) {
  if (k < kNoDrag) return {t, 1};
  // Speed decays as e^(-kt), and the distance is its integral. With k = 2 and t = 1 the speed left
  // is about 0.135 and the way gone about 0.432, instead of 1 without drag.
  const float decay = std::exp(-k * t);
  return {(1 - decay) / k, decay};
}

}  // namespace

void ReadPlain(const JsonNode& node, Spread& spread) {
  if (node.IsNumber()) {
    spread.low = spread.high = node.Float();
    return;
  }
  const std::vector<JsonNode> items = node.Items();
  if (items.size() != 2) node.Fail("a spread is one number or [low, high]");
  spread = {items[0].Float(), items[1].Float()};
  if (spread.high < spread.low) node.Fail("a spread's low end lies above its high end");
}

void ParticleSystem::Describe(Schema& schema) {
  EffectRenderer::Describe(schema);
  schema.Field("sprite", &ParticleSystem::sprite)
      .Field("facing", &ParticleSystem::facing)
      .Field("playOnEnable", &ParticleSystem::playOnEnable)
      .Field("loop", &ParticleSystem::loop)
      .Field("worldSpace", &ParticleSystem::worldSpace)
      .Field("delay", &ParticleSystem::delay)
      .Field("duration", &ParticleSystem::duration)
      .Field("burst", &ParticleSystem::burst)
      .Field("rate", &ParticleSystem::rate)
      .Field("ratePerUnit", &ParticleSystem::ratePerUnit)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("shape", &ParticleSystem::shape)
      .Field("radius", &ParticleSystem::radius)
      .Field("coneAngle", &ParticleSystem::coneAngle)
      .Field("box", &ParticleSystem::box)
      .Field("life", &ParticleSystem::life)
      .Field("speed", &ParticleSystem::speed)
      .Field("size", &ParticleSystem::size)
      .Field("angle", &ParticleSystem::angle)
      .Field("spin", &ParticleSystem::spin)
      .Field("velocity", &ParticleSystem::velocity)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("drag", &ParticleSystem::drag)
      .Field("orbit", &ParticleSystem::orbit)
      .Field("aspect", &ParticleSystem::aspect)
      .Field("stretch", &ParticleSystem::stretch)
      .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
      .Field("alphaOverLife", &ParticleSystem::alphaOverLife)
      .Field("colors", &ParticleSystem::colors);
}

void ParticleSystem::Validate() const {
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(duration >= kShortestCycle))
    throw ContentError(fmt::format("duration must be {} s at least", kShortestCycle));
  // Checking the low end is enough for a spread read from JSON, since ReadPlain refuses one whose
  // high end lies below it.
  if (!(life.low > 0)) throw ContentError("life must be positive");
  if (maxParticles < 0 || burst < 0 || rate < 0 || ratePerUnit < 0 || delay < 0) {
    throw ContentError("counts, rates and the delay cannot be negative");
  }
  if (maxParticles > kMostParticles || burst > kMostParticles || rate > kMostParticles ||
      ratePerUnit > kMostParticles) {
    throw ContentError(fmt::format("counts and rates are {} at most", kMostParticles));
  }
}

template <class Visit>
void ParticleSystem::ForFamily(const Visit& visit) const {
  for (const Ref<ParticleSystem>& system : Object().GetComponentsInChildren<ParticleSystem>(Search::All)) {
    visit(*system);
  }
}

void ParticleSystem::OnEnable() {
  EffectRenderer::OnEnable();
  // Seeding from the instance id gives each system its own sequence, and enabling again under the
  // same id repeats it.
  random_ = RandomGenerator(static_cast<std::uint64_t>(Object().InstanceId()) * 0x9E3779B97F4A7C15ull + 1);
  // Enabling forgets the custom space, so SetCustomSimulationSpace has to be called after it.
  space_ = nullptr;
  particles_.clear();
  Rewind();
  // This must follow Rewind, which switches emitting on.
  emitting_ = playOnEnable;
  manual_ = false;
}

void ParticleSystem::OnDisable() {
  particles_.clear();
  EffectRenderer::OnDisable();
}

void ParticleSystem::Rewind() {
  playhead_ = 0;
  owed_ = 0;
  burstsDone_ = 0;
  emitting_ = true;
  // The next step then takes the emitter's present place as its last one. Otherwise ratePerUnit
  // would be paid for the whole way moved since the system last ran, as a trail of particles along
  // it.
  placed_ = false;
}

void ParticleSystem::Play() {
  ForFamily([](ParticleSystem& system) {
    system.Rewind();
    system.manual_ = false;
  });
}

void ParticleSystem::Stop() {
  // Living particles stay and play out their lives; Clear is what removes them.
  ForFamily([](ParticleSystem& system) { system.emitting_ = false; });
}

void ParticleSystem::Clear() {
  ForFamily([](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Simulate(float seconds) {
  ForFamily([seconds](ParticleSystem& system) {
    // From here on Advance does nothing for this system, so time passes for it only through
    // further calls of Simulate.
    system.manual_ = true;
    system.Run(seconds);
  });
}

bool ParticleSystem::IsAlive() const {
  bool alive = false;
  ForFamily([&](const ParticleSystem& system) {
    // A system without particles still counts as alive while it may emit: with a delay of 1 and a
    // duration of 2, until its playhead reaches 3, and without end if it loops and is not stopped.
    const bool more = system.emitting_ && (system.loop || system.playhead_ < system.delay + system.duration);
    alive |= !system.particles_.empty() || more;
  });
  return alive;
}

void ParticleSystem::SetCustomSimulationSpace(Ref<SceneObject> space) { space_ = space; }

void ParticleSystem::Advance(float seconds) {
  if (!manual_) Run(seconds);
}

void ParticleSystem::Run(float seconds) {
  // EmitDuring divides by the step, so it must not be 0.
  if (seconds <= 0) return;
  // The order matters. New particles come with the age they have at the step's end, so they must
  // not be aged again here; the dead go first to make room under maxParticles; and the playhead
  // moves last because EmitDuring reads it as the step's start.
  for (Particle& particle : particles_) particle.age += seconds;
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  EmitDuring(seconds);
  playhead_ += seconds;
}

void ParticleSystem::EmitDuring(float seconds) {
  const Vector3 origin = EmitterOrigin();
  if (!placed_) lastOrigin_ = origin;
  const Vector3 from = lastOrigin_;
  lastOrigin_ = origin;
  placed_ = true;
  if (!emitting_) return;
  const double start = playhead_, end = playhead_ + seconds;
  const auto emitAt = [&](double when) {
    // Emission is placed within the step, so that a long frame doesn't leave clumps. In a step
    // from 2 to 2.1, a particle due at 2.03 starts 0.07 old and three tenths of the way along the
    // emitter's path.
    const float share = static_cast<float>((when - start) / seconds);
    Emit(static_cast<float>(end - when), Lerp(from, origin, share));
  };

  const int cycles = loop ? INT32_MAX : 1;
  // Cycle n bursts at delay + n * duration: with 0.5 and 2 that is at 0.5, 2.5, 4.5. The count of
  // bursts done keeps one that falls on the border of two steps from firing in both, and a long
  // step catches up on several.
  while (burstsDone_ < cycles && delay + double(burstsDone_) * duration <= end) {
    const double when = std::max(start, delay + double(burstsDone_) * duration);
    for (int i = 0; i < burst; ++i) emitAt(when);
    ++burstsDone_;
  }
  const double activeFrom = std::max(start, double(delay));
  const double activeTo = loop ? end : std::min(end, double(delay) + duration);
  // Fractions carry over from step to step, or a low rate would never emit. At 25 a second and 60
  // frames a second each step earns about 0.417: two steps emit nothing, and the third reaches
  // 1.25, emits one and keeps 0.25.
  float earned = owed_ + ratePerUnit * Distance(from, origin);
  if (activeTo > activeFrom) earned += rate * static_cast<float>(activeTo - activeFrom);
  if (std::isnan(earned)) earned = 0;
  // NaN and huge values have to go before the cast to int, which is undefined for them. What lies
  // above the limit is dropped, not owed.
  earned = std::min(earned, static_cast<float>(kMostParticles));
  // Many frames' shares add up to a little less than their sum.
  constexpr float kRoundingSlack = 1e-3f;
  const int count = static_cast<int>(earned + kRoundingSlack);
  owed_ = std::max(0.f, earned - count);
  for (int i = 0; i < count; ++i) {
    // Particles sit in the middle of equal shares of the active time: two between 1 and 2 are born
    // at 1.25 and 1.75.
    const double when = activeTo > activeFrom ? LerpUnclamped(activeFrom, activeTo, (i + 0.5) / count) : end;
    emitAt(when);
  }
}

Vector3 ParticleSystem::EmitterOrigin() const {
  const Vector3 world = Object().Position();
  // Kept in the custom space's own coordinates, so that particles left behind move along with that
  // space.
  return space_ ? space_->InverseTransformPoint(world) : world;
}

Ray ParticleSystem::DrawLaunch() {
  switch (shape) {
    case EmitterShape::Sphere:
    case EmitterShape::Hemisphere: {
      Vector3 direction = random_.OnUnitSphere();
      if (shape == EmitterShape::Hemisphere) direction.y = std::abs(direction.y);
      // The cube root fills the ball evenly, since half the radius holds an eighth of the volume:
      // a draw of 0.125 lands at half the radius. The disc below takes the square root for the
      // same reason, with area.
      return {direction * (radius * std::cbrt(random_.Value())), direction};
    }
    case EmitterShape::Disc:
    case EmitterShape::Ring: {
      const float turn = random_.Range(0.f, 2 * kPi);
      const Vector3 direction{std::cos(turn), 0, std::sin(turn)};
      const float reach = shape == EmitterShape::Ring ? radius : radius * std::sqrt(random_.Value());
      return {direction * reach, direction};
    }
    case EmitterShape::Cone: {
      const Vector2 spot = random_.InsideUnitCircle() * radius;
      // The angle is measured from the z axis, so a coneAngle of 30 opens 60 degrees across. The
      // root keeps launches from crowding round the axis.
      const float off = coneAngle * kDegToRad * std::sqrt(random_.Value());
      const float turn = random_.Range(0.f, 2 * kPi);
      const Vector3 direction{std::sin(off) * std::cos(turn), std::sin(off) * std::sin(turn), std::cos(off)};
      return {Vector3(spot, 0), direction};
    }
    case EmitterShape::Box: {
      const Vector3 spot{random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f)};
      return {spot * box, kUp};
    }
  }
  return {kZero, kUp};
}

void ParticleSystem::Emit(float age, const Vector3& origin) {
  // At the limit a new particle is dropped, not put off until there is room.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  const Ray launch = DrawLaunch();
  Particle particle{};
  particle.start = launch.origin;
  particle.velocity = launch.direction * Pick(random_, speed);
  particle.origin = origin;
  const Quaternion rotation = Object().Rotation();
  // Stored relative to the custom space, as the origin is; WorldRotation multiplies the space's
  // rotation back in.
  particle.rotation = space_ ? Inverse(space_->Rotation()) * rotation : rotation;
  particle.age = age;
  // Draw divides by the life, so it must stay above 0.
  particle.life = std::max(Pick(random_, life), 1e-3f);
  particle.size = Pick(random_, size);
  particle.angle = Pick(random_, angle);
  particle.spin = Pick(random_, spin);
  // One that would be born and die within the same step is not kept.
  if (particle.age < particle.life) particles_.push_back(particle);
}

ParticleSystem::Motion ParticleSystem::LocalMotion(const Particle& particle) const {
  const float t = particle.age;
  const auto [reach, speedLeft] = Dragged(t, drag);
  const Vector3 launched = particle.velocity + velocity;
  Vector3 position = particle.start + launched * reach;
  Vector3 moving = launched * speedLeft;
  // The pull works against the drag as a falling thing's does.
  if (gravity != 0) {
    // The integral of a fall slowed by drag. With drag 2 after 1 second it is (1 - 0.432) / 2,
    // about 0.284, against 0.5 in free fall; the speed levels off at gravity / drag.
    const float fall = drag < kNoDrag ? 0.5f * t * t : (t - reach) / drag;
    const float fallSpeed = drag < kNoDrag ? t : (1 - speedLeft) / drag;
    position.y -= gravity * fall;
    moving.y -= gravity * fallSpeed;
  }
  if (orbit != 0) {
    // Turning the finished position about the emitter bends an outward flight into a spiral. The
    // velocity turns with it, since Travel facing takes its direction from there.
    const Quaternion turn = Yaw(orbit * t);
    position = turn * position;
    moving = turn * moving;
  }
  return {position, moving};
}

Vector3 ParticleSystem::WorldOrigin(const Particle& particle) const {
  // Particles that are not left behind follow the object as it is now, and the origin stored at
  // birth goes unused.
  if (!LeavesParticlesBehind()) return Object().Position();
  return space_ ? space_->TransformPoint(particle.origin) : particle.origin;
}

Quaternion ParticleSystem::WorldRotation(const Particle& particle) const {
  if (!LeavesParticlesBehind()) return Object().Rotation();
  return space_ ? space_->Rotation() * particle.rotation : particle.rotation;
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle, const Motion& motion) const {
  // The present scale applies, so scaling the object also changes flights under way.
  return WorldOrigin(particle) + WorldRotation(particle) * (motion.position * Object().WorldScale());
}

Bounds ParticleSystem::WorldBounds() const {
  if (particles_.empty()) return {Object().Position(), kZero};
  const float scale = std::max({std::abs(Object().WorldScale().x), std::abs(Object().WorldScale().y), 1e-6f});
  Bounds bounds{WorldPosition(particles_[0], LocalMotion(particles_[0])), kZero};
  for (const Particle& particle : particles_) {
    const Motion motion = LocalMotion(particle);
    // The whole size is taken, not half, which leaves room for a card turned about its middle: its
    // corners reach 0.71 of the size when it is square.
    const float reach = particle.size * scale * std::max(1.f, aspect) + stretch * Length(motion.velocity);
    bounds.Encapsulate({WorldPosition(particle, motion), Vector3(reach)});
  }
  return bounds;
}

Sphere ParticleSystem::CullingSphere() const {
  if (particles_.empty() || !sprite) return {};
  const Bounds bounds = WorldBounds();
  // The length of the extents reaches the box's corners. The floor keeps a single still point from
  // having no radius.
  return {bounds.center, std::max(Length(bounds.extents), 1e-3f)};
}

void ParticleSystem::Draw(Brush& brush) const {
  if (!sprite || particles_.empty()) return;
  const Vector3 scale = Object().WorldScale();
  const float unit = std::max(std::abs(scale.x), std::abs(scale.y));
  const Vector2 pivot = sprite->Pivot();
  // The card's corners relative to the pivot, for a size of 1: a pivot of (0.5, 0) gives x from
  // -0.5 to 0.5 and y from 0 to 1.
  const Rect unitExtent{-pivot, Vector2(1) - pivot};
  const SpriteUse use = brush.IsOverlay() ? SpriteUse::Overlay : SpriteUse::World;
  const SpriteRegion& region = brush.Region(*sprite, use, Object().Position(), size.high * unit);
  const View& view = brush.GetView();
  const bool sized = !sizeOverLife.Keys().empty();
  for (const Particle& particle : particles_) {
    const float progress = particle.age / particle.life;
    const Motion motion = LocalMotion(particle);
    const Vector3 position = WorldPosition(particle, motion);
    const float width = particle.size * unit * (sized ? sizeOverLife.Evaluate(progress) : 1);
    if (width <= 0) continue;
    Color tint = colors.Evaluate(progress);
    tint.a *= Clamp01(alphaOverLife.Evaluate(progress));
    if (tint.a <= 0) continue;

    const Quaternion rotation = WorldRotation(particle);
    Vector2 span{width, width * aspect};
    Vector3 right = view.right, up = view.up;
    if (facing == Facing::Travel) {
      // Streaks lie along their way, and lengthen with speed.
      const Vector3 heading = rotation * motion.velocity;
      // Taking off the part along the view leaves the heading as the viewer sees it: (3, 0, 4)
      // seen along z becomes (3, 0, 0) before it is normalized. A particle flying straight along
      // the view has none left and falls back to the view's right.
      right = Normalized(heading - view.forward * dot(heading, view.forward));
      if (right == kZero) right = view.right;
      up = cross(view.forward, right);
      span.x += stretch * Length(motion.velocity) * unit;
    } else {
      if (facing == Facing::Object) right = rotation * kRight, up = rotation * kUp;
      if (facing == Facing::Ground) right = rotation * kRight, up = rotation * kForward;
      const float turn = (particle.angle + particle.spin * particle.age) * kDegToRad;
      const float c = std::cos(turn), s = std::sin(turn);
      // Both axes are worked out before either is assigned, since each needs the other's old
      // value.
      std::tie(right, up) = std::pair(right * c + up * s, up * c - right * s);
    }
    brush.Card(position, right, up, {unitExtent.min * span, unitExtent.max * span}, region, tint);
  }
}

}  // namespace drevomil
