/// Keeps the waiting routines and resumes them in the order in which they began to wait.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/PerRun.h"
#include "engine/scene/Routine.h"

namespace drevomil {

class RoutineScheduler {
 public:
  /// The routine joins `hosted` before it runs, so that it can stop its own host.
  RoutineHandle Start(Routine routine, std::string_view hostName, std::vector<RoutineHandle>& hosted);

  void ResumeTimed() { ResumeDue(timed_); }
  void ResumeAfterPhysicsStep() { ResumeDue(physicsStep_); }
  void ResumeAtEndOfFrame() { ResumeDue(endOfFrame_); }
  int WaitingCount() const;

 private:
  using Queue = std::vector<std::shared_ptr<RunningRoutine>>;

  void ResumeDue(Queue& queue);
  void Resume(std::shared_ptr<RunningRoutine> routine);

  Queue timed_;
  Queue physicsStep_;
  Queue endOfFrame_;
};

inline constexpr PerRun<RoutineScheduler> routineScheduler;

}  // namespace drevomil
