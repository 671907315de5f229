/*
 * Runs the wait and resume cycle of routines. An awaiter records its wait in the chain's shared
 * root, ReadyToResume tests that wait against the engine's clocks and frame count, and Resume
 * continues the innermost frame.
 */
#include "platform/scene/Routine.h"

#include <cstdio>
#include <exception>

#include "platform/Log.h"
#include "platform/scene/Engine.h"

namespace sprint {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  // A nested routine that ends passes control straight to the frame awaiting it; only the
  // outermost one marks the chain done.
  if (p.continuation) return p.continuation;
  p.root->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  // Game logic has no exceptions; one escaping a routine is a programming error.
  try {
    throw;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "[error] exception escaped a routine: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "[error] exception escaped a routine\n");
  }
  std::terminate();
}

void Routine::Resume() {
  if (!handle_ || done()) return;
  RoutineRoot& r = root();
  // No leaf is set before the first wait, so the first call starts the outer coroutine itself.
  std::coroutine_handle<> leaf = r.leaf ? r.leaf : std::coroutine_handle<>(handle_);
  // Cleared before resuming, because the coroutine may record its next wait during the call.
  r.wait.kind = RoutineWaitKind::None;
  leaf.resume();
}

void RecordRoutineWait(RoutineRoot& root, RoutineWaitKind kind, double seconds,
                       std::function<bool()> until) {
  Engine* engine = Engine::Current();
  RoutineWait& w = root.wait;
  w.kind = kind;
  w.until = std::move(until);
  w.frame = engine ? engine->time().frameCount : 0;
  w.setDuringEndOfFrame = engine && engine->inEndOfFramePass();
  double now = 0;
  if (engine)
    now = kind == RoutineWaitKind::SecondsRealtime ? engine->time().unscaledTime
                                                   : engine->time().time;
  w.wakeTime = now + seconds;
}

bool Routine::ReadyToResume(bool endOfFramePass) const {
  if (done()) return false;
  const RoutineWait& w = handle_.promise().root->wait;
  Engine* engine = Engine::Current();
  uint64_t frame = engine ? engine->time().frameCount : 0;
  constexpr double kTimeSlack = 1e-6;  // absorbs the rounding of summed frame times
  switch (w.kind) {
    case RoutineWaitKind::None:
      return false;
    case RoutineWaitKind::EndOfFrame:
      // A wait set during Update of frame 10 ends in that frame's end pass; one set inside that
      // pass ends in frame 11's.
      return endOfFramePass && (frame > w.frame || !w.setDuringEndOfFrame);
    default:
      break;
  }
  // Even Seconds(0) waits for a later frame. Without an engine the frame is 0, so this also
  // returns before the clock reads below.
  if (endOfFramePass || frame <= w.frame) return false;
  switch (w.kind) {
    case RoutineWaitKind::Seconds:
      return engine->time().time + kTimeSlack >= w.wakeTime;
    case RoutineWaitKind::SecondsRealtime:
      return engine->time().unscaledTime + kTimeSlack >= w.wakeTime;
    case RoutineWaitKind::NextFrame:
      return true;
    case RoutineWaitKind::Until:
      return !w.until || w.until();
    default:
      return false;
  }
}

}  // namespace sprint
