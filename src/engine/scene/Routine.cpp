/*
 * Drives coroutines that suspend on a wait and are resumed from one of three queues. Start wraps a
 * routine in a shared record and runs it at once; when it suspends, the wait notes in the record
 * which frame to resume and when, and Resume files the record in the queue for that kind of wait.
 * Queues own the records while handles hold weak pointers, so a finished routine reads as not
 * running once its record is dropped.
 */
#include "engine/scene/Routine.h"

#include <algorithm>
#include <optional>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/RoutineScheduler.h"

namespace drevomil {

struct RunningRoutine {
  bool IsDue() const {
    const Time::Clock& clock = *Time::clock;
    switch (kind) {
      case Wait::Kind::ScaledTime:
        // The frame test makes even a wait of 0 seconds, whose time has already come, last until a
        // later frame: one begun in frame 40 ends in 41 at the earliest.
        return clock.frame > waitFrame && Time::HasReached(clock.scaled, due);
      case Wait::Kind::RealTime:
        return clock.frame > waitFrame && Time::HasReached(clock.real, due);
      default:
        return true;
    }
  }

  // Owns the whole chain: an awaited routine held in its caller's frame is destroyed along with
  // that frame.
  std::optional<Routine> outermost;
  std::coroutine_handle<> innermost;
  std::string_view hostName;
  Wait::Kind kind = Wait::Kind::EndOfFrame;
  double due = 0;
  int waitFrame = 0;
  bool executing = false;
  bool stopped = false;
};

bool RoutineHandle::IsRunning() const {
  const auto routine = routine_.lock();
  return routine && !routine->stopped;
}

void RoutineHandle::Stop() const {
  const auto routine = routine_.lock();
  if (!routine || std::exchange(routine->stopped, true)) return;
  // A coroutine must be suspended when it is destroyed. One that stops itself is left alone here,
  // and its frame goes when Resume lets go of the record.
  if (!routine->executing) routine->outermost.reset();
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame ended) const noexcept {
  const std::coroutine_handle<> caller = ended.promise().caller;
  // An awaited routine continues its caller directly; the outermost has none, and the no-op handle
  // returns control to Resume.
  return caller ? caller : std::noop_coroutine();
}

Routine::Frame Routine::await_suspend(Frame caller) const {
  // Hands the shared record down, so that a wait at any depth can find it.
  frame_.promise().running = caller.promise().running;
  frame_.promise().caller = caller;
  return frame_;
}

void Routine::await_resume() const {
  if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) const {
  const Time::Clock& clock = *Time::clock;
  RunningRoutine& routine = *frame.promise().running;
  // Resuming starts at the frame that waits, not at the outermost one.
  routine.innermost = frame;
  routine.kind = kind;
  routine.due = (kind == Kind::ScaledTime ? clock.scaled : clock.real) + (seconds > 0 ? seconds : 0);
  routine.waitFrame = clock.frame;
}

RoutineHandle RoutineScheduler::Start(Routine routine, std::string_view hostName,
                                      std::vector<RoutineHandle>& hosted) {
  auto running = std::make_shared<RunningRoutine>();
  // The frame is read here and below before the move, which leaves the routine without one.
  routine.frame_.promise().running = running.get();
  running->innermost = routine.frame_;
  running->outermost.emplace(std::move(routine));
  running->hostName = hostName;
  const RoutineHandle handle = hosted.emplace_back(running);
  Resume(std::move(running));
  return handle;
}

void RoutineScheduler::ResumeDue(Queue& queue) {
  // What begins to wait during this pass lands behind `count`, and is left for the next.
  const std::size_t count = queue.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // The move leaves a null slot until the queue is compacted, which is why WaitingCount tests
    // for null.
    std::shared_ptr<RunningRoutine> routine = std::move(queue[i]);
    if (routine->stopped) continue;
    if (routine->IsDue()) {
      Resume(std::move(routine));
    } else {
      queue[kept++] = std::move(routine);
    }
  }
  queue.erase(queue.begin() + kept, queue.begin() + count);
}

void RoutineScheduler::Resume(std::shared_ptr<RunningRoutine> routine) {
  routine->executing = true;
  routine->innermost.resume();
  routine->executing = false;

  // Tested before the stop flag, so that a failure is reported even if the routine had stopped
  // itself. One stopped but unfinished joins no queue, and its record is released.
  if (routine->outermost->frame_.done()) {
    Log::Guard(routine->hostName, [&] { routine->outermost->await_resume(); });
  } else if (!routine->stopped) {
    Queue& queue = routine->kind == Wait::Kind::PhysicsStep  ? physicsStep_
                   : routine->kind == Wait::Kind::EndOfFrame ? endOfFrame_
                                                             : timed_;
    queue.push_back(std::move(routine));
  }
}

int RoutineScheduler::WaitingCount() const {
  int count = 0;
  for (const Queue* queue : {&timed_, &physicsStep_, &endOfFrame_}) {
    count += std::ranges::count_if(*queue, [](const auto& routine) { return routine && !routine->stopped; });
  }
  return count;
}

}  // namespace drevomil
