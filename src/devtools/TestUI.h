/// A stress test of the job pool: a field of 45 x 45 instances of a template, each drifting at its own
/// velocity, moved by a parallel job that runs between the frame's update and its late update.
#pragma once

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/jobs/Jobs.h"
#include "engine/scene/Component.h"

namespace drevomil {

class TestUI : public Component {
 public:
  static void Describe(Schema& schema);

  static constexpr int kSlots = 10000;
  static constexpr int kRows = 45;
  static constexpr int kColumns = 45;
  /// Slot of row r and column i: r * kRowStride + i. The slots between rows stay empty.
  static constexpr int kRowStride = 100;

  /// Has no effect.
  void OnClickSwitchMode() {}

  Prefab enemyPerfab;
  /// Empty slots, and those whose instance has gone, are passed over.
  std::vector<Ref<SceneObject>> m_TransformsAccessArray;
  /// Units a second.
  std::vector<Vector3> m_Velocities;

  /// What one frame's job works on: the places of the instances, read before it and written back after.
  struct MoveJob {
    std::vector<Vector3> positions;
    std::vector<char> live;
    float deltaTime = 0;
  };
  MoveJob m_Job;
  JobHandle m_PositionJobHandle;

 private:
  static constexpr float kSpacing = 2;
  static constexpr int kCentreOffset = 20;
  static constexpr float kVelocityStep = 0.1f;
  static constexpr int kBatchSize = 256;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Puts the job's places back on the instances.
  void CompleteMove();

  bool scheduled_ = false;
};

}  // namespace drevomil
