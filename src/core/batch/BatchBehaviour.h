/// The base of the battle objects that one loop steps, in place of engine callbacks of their own.
///
///     void Bullet::OnEnable() {
///       Register<Bullet>();
///       BatchPool<Bullet>::Register(this);
///     }
#pragma once

#include <typeinfo>

#include "engine/scene/Component.h"

namespace drevomil {

class BatchBehaviour : public Component {
 public:
  /// New at every registration, from 1.
  int BatchUID() const { return batchUID_; }
  /// The kind under which it last registered.
  int BatchIndex() const { return batchIndex_; }

  /// Every frame, unless the battle world is suspended.
  virtual void OnUpdate() {}
  /// Late in every frame, suspended or not.
  virtual void OnLateUpdate() {}
  /// When its `BatchPool` is cleared.
  virtual void ForceDespawn() {}

 protected:
  /// Has the object stepped, from the next pass on, among those of that kind.
  template <class Kind>
  void Register() {
    RegisterAs(typeid(Kind));
  }
  /// Stops the steps at once, even in the middle of a pass.
  void UnRegister();

 private:
  friend class BatchBehaviourManager;
  static constexpr int kNoKind = -1;

  void RegisterAs(const std::type_info& kind);

  bool registered_ = false;
  /// The kind whose table holds the object, which lags behind the registration until the pass ends.
  int listedIn_ = kNoKind;
  int batchIndex_ = 0;
  int batchUID_ = 0;
};

}  // namespace drevomil
