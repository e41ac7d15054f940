/*
 * Start lays the instances out in a sparse array of slots. Update copies their places into `m_Job`
 * and schedules the parallel move; CompleteMove waits for it and writes the places back. Whatever
 * touches the job's arrays must call CompleteMove first, which is why Update, OnDisable and
 * OnDestroy do so as well as LateUpdate.
 */
#include "devtools/TestUI.h"

#include "engine/Time.h"
#include "engine/assets/Schema.h"

namespace drevomil {

void TestUI::Describe(Schema& schema) {
  schema.Required("enemyPerfab", &TestUI::enemyPerfab)
      .Operation("OnClickSwitchMode", &TestUI::OnClickSwitchMode);
}

void TestUI::Start() {
  m_Velocities.assign(kSlots, kZero);
  m_TransformsAccessArray.assign(kSlots, nullptr);
  for (int r = 0; r < kRows; ++r) {
    for (int i = 0; i < kColumns; ++i) {
      // Rows and columns run from 0 to 44, so places run from -40 to 48 on both axes.
      const Vector3 place(static_cast<float>(i - kCentreOffset) * kSpacing, 0,
                          static_cast<float>(r - kCentreOffset) * kSpacing);
      const int slot = r * kRowStride + i;
      m_TransformsAccessArray[slot] = Instantiate(enemyPerfab, place, enemyPerfab->LocalRotation());
      m_Velocities[slot] =
          Vector3(static_cast<float>(i) * kVelocityStep, 0, static_cast<float>(i) * kVelocityStep);
    }
  }
  m_Job.positions.assign(kSlots, kZero);
  m_Job.live.assign(kSlots, 0);
}

void TestUI::Update() {
  CompleteMove();
  // The scene is read and written on this thread only; the job sees nothing but its own arrays.
  for (int slot = 0; slot < kSlots; ++slot) {
    const Ref<SceneObject>& instance = m_TransformsAccessArray[slot];
    m_Job.live[slot] = instance ? 1 : 0;
    if (instance) m_Job.positions[slot] = instance->Position();
  }
  m_Job.deltaTime = Time::Delta();
  // The job holds bare pointers into this component, so the arrays must not be resized before it
  // completes.
  m_PositionJobHandle =
      Jobs->ScheduleFor(kSlots, kBatchSize, [job = &m_Job, velocities = m_Velocities.data()](int slot) {
        if (job->live[slot]) job->positions[slot] += velocities[slot] * job->deltaTime;
      });
  scheduled_ = true;
}

void TestUI::LateUpdate() { CompleteMove(); }

void TestUI::CompleteMove() {
  if (!scheduled_) return;
  scheduled_ = false;
  m_PositionJobHandle.Complete();
  for (int slot = 0; slot < kSlots; ++slot) {
    const Ref<SceneObject>& instance = m_TransformsAccessArray[slot];
    // Checked again, since an instance may have gone while the job ran.
    if (m_Job.live[slot] && instance) instance->SetPosition(m_Job.positions[slot]);
  }
}

void TestUI::OnDisable() { CompleteMove(); }

void TestUI::OnDestroy() {
  CompleteMove();
  m_Velocities = {};
  m_TransformsAccessArray = {};
  m_Job = {};
}

}  // namespace drevomil
