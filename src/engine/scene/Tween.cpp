/*
 * Plays timed changes on scene objects, alone or combined into sequences. The playing list owns
 * top-level tweens, a sequence owns its steps, and a Tween is a weak handle to either. Once per
 * call AdvanceTweens adds the frame's time to each top-level tween and calls Seek, which blends
 * the value or passes the time down to the steps. Ending a tween only sets a flag. The list is
 * pruned after the pass, so callbacks may start or kill tweens freely.
 */
#include "engine/scene/Tween.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace drevomil {

/// A plain tween has `begin`; a sequence has `steps`.
struct TweenState {
  struct Step {
    float start;
    std::shared_ptr<TweenState> tween;
  };

  bool IsAlive() const { return !ended && owner && owner->Life() == life; }
  /// A step plays only while its sequence does.
  bool IsPlaying() const {
    const auto above = sequence.lock();
    // A nested tween whose sequence has been freed counts as stopped.
    return IsAlive() && (!nested || (above && above->IsPlaying()));
  }
  /// Plays up to that time since its start. A callback may end the tween at any point.
  void Seek(float time);

  Ref<SceneObject> owner;
  int life = 0;
  float seconds = 0;
  float delay = 0;
  float elapsed = 0;
  float lastStepStart = 0;
  Ease ease = Ease::OutQuad;
  bool realTime = false;
  bool nested = false;
  bool ended = false;
  std::function<std::function<void(float)>()> begin;
  std::function<void(float)> blend;
  std::function<void()> onComplete;
  std::vector<Step> steps;
  // Weak, because the sequence holds its steps strongly and a strong link back would keep both
  // alive for good.
  std::weak_ptr<TweenState> sequence;
};

namespace {

struct Playing {
  std::vector<std::shared_ptr<TweenState>> tweens;
};
constexpr PerRun<Playing> playing;

}  // namespace

void TweenState::Seek(float time) {
  time -= delay;
  if (!Time::HasReached(time, 0) || !IsAlive()) return;
  // A tween of 0 seconds is finished as soon as its delay is over, so the division below does not
  // see a zero length.
  const bool finished = Time::HasReached(time, seconds);
  if (begin) {
    // The start value is read at the first blend, not at creation. A move that follows another in
    // a sequence thus starts from where the first one ended.
    if (!blend) blend = begin();
    blend(finished ? 1 : Eased(ease, time / seconds));
  }
  // Goes by index and asks for the size each time, because a step's callback may join further
  // steps to this sequence.
  for (std::size_t i = 0; i < steps.size() && IsAlive(); ++i) {
    // At the end infinity takes the remaining steps past their delays and lengths, in order, so a
    // long frame skips no callback. Steps that have ended return at once.
    steps[i].tween->Seek(finished ? INFINITY : time - steps[i].start);
  }
  if (!finished || !IsAlive()) return;
  // Set before the callback, so that inside it the tween no longer counts as playing.
  ended = true;
  if (onComplete) onComplete();
}

void AdvanceTweens() {
  auto& tweens = playing->tweens;
  // Those made during the pass begin with the next one.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    // Refers to the state itself, not to the list's slot, so it holds when a callback starts a
    // tween and the vector grows.
    TweenState& tween = *tweens[i];
    // Steps get their time from their sequence. The pass then removes them from the list, and the
    // sequence keeps them alive.
    if (tween.nested) continue;
    tween.elapsed += tween.realTime ? Time::RealDelta() : Time::Delta();
    // A tween whose callback fails is ended, so the failure does not come back every frame.
    if (!Log::Guard("tween", [&] { tween.Seek(tween.elapsed); })) tween.ended = true;
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->nested || !tween->IsAlive(); });
}

// The owner must exist, as its current life is read here. A negative length becomes 0. `begin` may
// be null, which gives a tween that only takes time.
Tween Tween::Custom(Ref<SceneObject> owner, float seconds, std::function<Blend()> begin) {
  Tween tween;
  tween.state_ = playing->tweens.emplace_back(std::make_shared<TweenState>(TweenState{
      .owner = owner, .life = owner->Life(), .seconds = std::max(0.f, seconds), .begin = std::move(begin)}));
  return tween;
}

template <class Change>
Tween Tween::Edit(Change change) const {
  // A tween that is over and freed is left alone, yet the handle is returned, so chained calls
  // still work.
  if (const auto state = state_.lock()) change(*state);
  return *this;
}

Tween Tween::Value(Ref<SceneObject> owner, float from, float to, float seconds,
                   std::function<void(float)> set) {
  return To(
      owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween Tween::Move(Ref<SceneObject> object, Vector3 position, float seconds) {
  return To(
      object, [=] { return object->Position(); }, [=](Vector3 p) { object->SetPosition(p); }, position,
      seconds);
}

Tween Tween::Follow(Ref<SceneObject> object, Ref<SceneObject> target, float seconds) {
  return Custom(object, seconds, [object, target]() -> Blend {
    const Vector3 from = object->Position();
    return [object, target, from, lastSeen = target ? target->Position() : from](float t) mutable {
      // While the target exists the goal moves with it; once it is gone, the last seen position is
      // used. If the goal shifts from x = 10 to 20, a blend of 0.5 from 0 gives 10.
      if (target) lastSeen = target->Position();
      object->SetPosition(t == 1 ? lastSeen : LerpUnclamped(from, lastSeen, t));
    };
  });
}

Tween Tween::LocalMove(Ref<SceneObject> object, Vector3 position, float seconds) {
  return To(
      object, [=] { return object->LocalPosition(); }, [=](Vector3 p) { object->SetLocalPosition(p); },
      position, seconds);
}

Tween Tween::LocalMoveAlong(int axis, Ref<SceneObject> object, float target, float seconds) {
  const auto set = [=](float value) {
    // Read afresh at each blend, so that tweens on other axes of the same object can run at the
    // same time.
    Vector3 position = object->LocalPosition();
    position[axis] = value;
    object->SetLocalPosition(position);
  };
  return To(
      object, [=] { return object->LocalPosition()[axis]; }, set, target, seconds);
}

Tween Tween::LocalMoveX(Ref<SceneObject> object, float x, float seconds) {
  return LocalMoveAlong(0, object, x, seconds);
}

Tween Tween::LocalMoveY(Ref<SceneObject> object, float y, float seconds) {
  return LocalMoveAlong(1, object, y, seconds);
}

Tween Tween::Scale(Ref<SceneObject> object, Vector3 scale, float seconds) {
  return To(
      object, [=] { return object->LocalScale(); }, [=](Vector3 s) { object->SetLocalScale(s); }, scale,
      seconds);
}

// Starts with no length; Join extends it as steps are added.
Tween Tween::Sequence(Ref<SceneObject> owner) { return Custom(owner, 0, nullptr); }

Tween Tween::Append(const Tween& step) const {
  // The new step starts where the sequence ends so far. After a move of 1 second, an interval of
  // 0.5 starts at 1 and a callback at 1.5, which is then the sequence's length.
  return Edit([](TweenState& sequence) { sequence.lastStepStart = sequence.seconds; }).Join(step);
}

Tween Tween::Join(const Tween& step) const {
  return Edit([&](TweenState& sequence) {
    const auto tween = step.state_.lock();
    if (!tween) return;
    tween->nested = true;
    tween->sequence = state_;
    sequence.steps.push_back({sequence.lastStepStart, tween});
    // The step's delay and length are read here, so they must be set before it is joined.
    sequence.seconds = std::max(sequence.seconds, sequence.lastStepStart + tween->delay + tween->seconds);
  });
}

Tween Tween::AppendInterval(float seconds) const {
  return Edit([&](const TweenState& sequence) { Append(Custom(sequence.owner, seconds, nullptr)); });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
  // An empty sequence finishes the moment it is reached, which makes its completion the callback.
  return Edit(
      [&](const TweenState& sequence) { Append(Sequence(sequence.owner).OnComplete(std::move(callback))); });
}

Tween Tween::SetEase(Ease ease) const {
  return Edit([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return Edit([&](TweenState& tween) { tween.delay = seconds; });
}

// Counts on a top-level tween only. For steps, the sequence's own setting decides.
Tween Tween::InRealTime() const {
  return Edit([](TweenState& tween) { tween.realTime = true; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return Edit([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

bool Tween::IsPlaying() const {
  const auto state = state_.lock();
  return state && state->IsPlaying();
}

// Skips onComplete, since Seek returns early on an ended tween. A killed step does not shorten its
// sequence.
void Tween::Kill() const {
  Edit([](TweenState& tween) { tween.ended = true; });
}

void Tween::KillAll(Ref<SceneObject> owner) {
  for (const auto& tween : playing->tweens) tween->ended |= tween->owner == owner;
}

// A sequence counts as one, however many steps it has.
int Tween::PlayingCount() {
  return std::ranges::count_if(playing->tweens,
                               [](const auto& tween) { return !tween->nested && tween->IsAlive(); });
}

}  // namespace drevomil
