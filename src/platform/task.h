#pragma once
// Timed sequences as C++20 coroutines.
//
// A `Task` owns its coroutine frame: destroying the task abandons the sequence at its current
// wait, destroying its locals (and any sequence it awaits). Calling a sequence function runs it at
// once up to its first wait. Waits are whole frames: `Seconds(s)` resumes ceil(s / step) frames
// later (at least one), `NextFrame()` in the next frame, never in the current one. A task can await
// another task (`co_await child()`), or a web request (`co_await web.Get(url)`, giving a WebResult).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "platform/web.h"

namespace sv {

// What the scheduler passes to a task when it advances it.
struct FrameContext {
  int64_t frame = 0;        // the current frame number
  float step = 1.0f / 60;   // seconds per frame
};

// Frames that a wait of `seconds` lasts at the given step: ceil, at least one.
int64_t FramesForSeconds(float seconds, float step);

class Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class Wait { None, Frames, Child, Web };

  struct promise_type {
    Wait wait = Wait::None;
    float seconds = 0;          // requested wait, resolved into `deadline` by the scheduler
    bool resolved = false;
    int64_t deadline = 0;
    Task* child = nullptr;      // owned by the awaiter inside this frame
    std::shared_ptr<WebRequest> web;
    std::exception_ptr error;

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Reset(); }

  // True when there is nothing left to run (an empty task is done).
  bool Done() const { return !handle_ || handle_.done(); }

  // Fixes the deadline of the current wait (and of the awaited child's) against `ctx`.
  void Resolve(const FrameContext& ctx);

  // Resumes the task if its wait is over; returns true once it has finished. Rethrows an
  // exception that escaped the sequence.
  bool Step(const FrameContext& ctx);

 private:
  explicit Task(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_{};
};

// Awaiting a task runs it as a child: the parent continues after the child has finished.
struct TaskAwaiter {
  Task child;
  bool await_ready() const noexcept { return child.Done(); }
  void await_suspend(Task::Handle parent) noexcept {
    parent.promise().wait = Task::Wait::Child;
    parent.promise().child = &child;
    parent.promise().resolved = false;
  }
  void await_resume() const noexcept {}
};
inline TaskAwaiter operator co_await(Task&& task) noexcept { return TaskAwaiter{std::move(task)}; }

// `co_await Seconds(0.4f)`: continue after that much game time, counted in whole frames.
struct Seconds {
  // Spelled out so that `Seconds(x)` also compiles where aggregates cannot be built with parentheses.
  constexpr explicit Seconds(float s) noexcept : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Task::Wait::Frames;
    p.seconds = seconds;
    p.resolved = false;
  }
  void await_resume() const noexcept {}
};

// `co_await NextFrame()`: continue in the next frame.
inline Seconds NextFrame() { return Seconds{0.0f}; }

// `co_await request`: continue on the frame loop once the web request has completed.
struct WebAwaiter {
  std::shared_ptr<WebRequest> request;
  bool await_ready() const noexcept { return !request || request->done(); }
  void await_suspend(Task::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Task::Wait::Web;
    p.web = request;
    p.resolved = true;
  }
  WebResult await_resume() const {
    if (!request) return {"", "no request"};
    return request->result();
  }
};
inline WebAwaiter operator co_await(std::shared_ptr<WebRequest> request) noexcept {
  return WebAwaiter{std::move(request)};
}

}  // namespace sv
