/// Values that glide to a target, alone or in sequences.
///
///     Tween::Sequence(icon)
///         .Append(Tween::Scale(icon, kOne * 1.2f, 0.1f))
///         .Append(Tween::Move(icon, target, 0.4f).SetEase(Ease::InSine))
///         .InRealTime()
///         .OnComplete([icon] { Destroy(icon); });
#pragma once

#include <functional>
#include <memory>

#include "engine/math/Curve.h"
#include "engine/scene/SceneObject.h"

namespace drevomil {

struct TweenState;

/// A handle; dropping it does not stop the tween. A tween plays from the next tween pass, in scaled time
/// and eased by `OutQuad` unless told otherwise, and reads its start value when it begins. It goes on while
/// its owner is inactive, and ends without completing when the owner is destroyed or returns to a pool.
class Tween {
 public:
  Tween() = default;

  template <class T>
  static Tween To(Ref<SceneObject> owner, std::function<std::type_identity_t<T>()> get,
                  std::function<void(std::type_identity_t<T>)> set, T target, float seconds) {
    return Custom(owner, seconds, [get, set, target]() -> Blend {
      return [from = get(), set, target](float t) { set(t == 1 ? target : LerpUnclamped(from, target, t)); };
    });
  }
  static Tween Value(Ref<SceneObject> owner, float from, float to, float seconds,
                     std::function<void(float)> set);
  static Tween Move(Ref<SceneObject> object, Vector3 position, float seconds);
  /// Glides to wherever `target` is at each moment, and ends on it. Once the target is gone it heads for the
  /// place where it was last seen, if anywhere.
  static Tween Follow(Ref<SceneObject> object, Ref<SceneObject> target, float seconds);
  static Tween LocalMove(Ref<SceneObject> object, Vector3 position, float seconds);
  static Tween LocalMoveX(Ref<SceneObject> object, float x, float seconds);
  static Tween LocalMoveY(Ref<SceneObject> object, float y, float seconds);
  static Tween Scale(Ref<SceneObject> object, Vector3 scale, float seconds);

  /// A sequence takes over the tweens put into it, which then run on its clock.
  static Tween Sequence(Ref<SceneObject> owner);
  Tween Append(const Tween& step) const;
  /// Plays together with the last appended step.
  Tween Join(const Tween& step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> callback) const;

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween InRealTime() const;
  Tween OnComplete(std::function<void()> callback) const;

  bool IsPlaying() const;
  /// Stops it where it is, without completing. Does nothing to a tween that has ended.
  void Kill() const;
  static void KillAll(Ref<SceneObject> owner);
  static int PlayingCount();

 private:
  using Blend = std::function<void(float)>;
  static Tween Custom(Ref<SceneObject> owner, float seconds, std::function<Blend()> begin);
  template <class Change>
  Tween Edit(Change change) const;

  static Tween LocalMoveAlong(int axis, Ref<SceneObject> object, float target, float seconds);

  std::weak_ptr<TweenState> state_;
};

/// The engine's tween pass.
void AdvanceTweens();

}  // namespace drevomil
