#pragma once
// Timed sequences as C++20 coroutines. A member function returning Routine is started with
// Behaviour::StartRoutine; it runs at once up to its first wait, then the engine resumes it:
//   co_await Seconds(t)          game time (stops while the time scale is 0)
//   co_await SecondsRealtime(t)  unscaled time (overlays that run while the game is paused)
//   co_await NextFrame()         the next frame's routine step
//   co_await EndOfFrame()        after this frame's render
//   co_await Until(pred)         the first routine step where pred() holds
//   co_await OtherRoutine()      runs a nested routine to its end
// Every frame of a routine chain shares one root state, which records what the innermost frame
// waits for and which frame to resume. A Routine owns its coroutine frame: destroying it destroys
// the whole chain, so a routine never outlives the component that started it.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace sprint {

enum class RoutineWaitKind { None, Seconds, SecondsRealtime, NextFrame, EndOfFrame, Until };

struct RoutineWait {
  RoutineWaitKind kind = RoutineWaitKind::None;
  double wakeTime = 0;
  uint64_t frame = 0;
  bool setDuringEndOfFrame = false;
  std::function<bool()> until;
};

struct RoutineRoot {
  RoutineWait wait;
  std::coroutine_handle<> leaf;
  bool done = false;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineRoot ownRoot;
    RoutineRoot* root = &ownRoot;
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool valid() const { return bool(handle_); }
  bool done() const { return !handle_ || handle_.promise().root->done; }
  RoutineRoot& root() { return *handle_.promise().root; }
  // Resumes the innermost waiting frame (the engine's routine step and StartRoutine call this).
  void Resume();
  // Whether the recorded wait is over at this point of the frame.
  bool ReadyToResume(bool endOfFramePass) const;

  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  friend struct ChildAwaiter;
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return !child.valid() || child.handle_.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    auto& p = child.handle_.promise();
    p.continuation = parent;
    p.root = parent.promise().root;
    p.root->leaf = child.handle_;
    return child.handle_;
  }
  void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && {
  return ChildAwaiter{std::move(*this)};
}

// Records a wait in the root of the awaiting chain; reads the current engine's clocks.
void RecordRoutineWait(RoutineRoot& root, RoutineWaitKind kind, double seconds,
                       std::function<bool()> until = {});

struct RoutineWaitAwaiter {
  RoutineWaitKind kind;
  double seconds = 0;
  std::function<bool()> until;
  bool await_ready() const { return kind == RoutineWaitKind::Until && until && until(); }
  void await_suspend(Routine::Handle h) {
    RoutineRoot& root = *h.promise().root;
    root.leaf = h;
    RecordRoutineWait(root, kind, seconds, std::move(until));
  }
  void await_resume() const noexcept {}
};

inline RoutineWaitAwaiter Seconds(double t) {
  return {RoutineWaitKind::Seconds, t, {}};
}
inline RoutineWaitAwaiter SecondsRealtime(double t) {
  return {RoutineWaitKind::SecondsRealtime, t, {}};
}
inline RoutineWaitAwaiter NextFrame() {
  return {RoutineWaitKind::NextFrame, 0, {}};
}
inline RoutineWaitAwaiter EndOfFrame() {
  return {RoutineWaitKind::EndOfFrame, 0, {}};
}
inline RoutineWaitAwaiter Until(std::function<bool()> pred) {
  return {RoutineWaitKind::Until, 0, std::move(pred)};
}

// Identifies one started routine for StopRoutine.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace sprint
