/// A job-driven mover for plain bullets that fly straight until a ray says they touch something. The
/// battle's spawner carries one; no bullet kind registers with it yet.
#pragma once

#include <memory>
#include <vector>

#include "core/containers/IntDictionary.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace drevomil {

/// What the mover moves.
class IBullet {
 public:
  virtual ~IBullet() = default;
  int ArrayIndex = -1;
  virtual float Speed() const = 0;
  virtual Vector3 Dir() const = 0;
  virtual Ref<SceneObject> Transform() const = 0;
};

class BulletManager : public Component {
 public:
  static constexpr int maxBullet = 10000;
  static Ref<BulletManager>& Instance();

  /// Queued until late in the frame.
  void AddBullet(IBullet* bullet);
  void RemoveBullet(IBullet* bullet);
  int Count() const { return static_cast<int>(slots.size()); }
  bool IsAllocated() const { return !positions.empty(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  struct Slot {
    IBullet* bullet = nullptr;
    Ref<SceneObject> transform;
  };

  std::vector<Vector3> positions;
  std::vector<Vector3> directions;
  std::vector<char> alives;
  std::vector<float> speeds;
  std::vector<RaycastCommand> commands;
  std::vector<RaycastHit> results;
  std::vector<Slot> slots;
  std::vector<IBullet*> addQueue;
  std::vector<IBullet*> removeQueue;
  bool destroyed = false;
  bool scheduled = false;
};

}  // namespace drevomil
