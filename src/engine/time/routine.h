// A coroutine that resumes on later frames. Start one with `Component::StartRoutine`.
//
//   Routine Stage::WaitForTransport() {
//     while (!transportReady) co_await NextFrame;
//     co_await Wait{0.5f};
//   }
//
// Take parameters by value, and write routines as functions, not as capturing lambdas.
#pragma once

#include <coroutine>
#include <utility>

#include "engine/time/time.h"

namespace engine {

// Resumes in the first later frame in which that much time has passed.
struct Wait {
  float Seconds = 0;
  Clock On = Clock::Game;
};

inline constexpr Wait NextFrame{0, Clock::Real};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait Waiting;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait wait) {
      Waiting = wait;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  // Runs up to the next `co_await`.
  void Resume() { _handle.resume(); }
  bool IsDone() const { return _handle.done(); }
  Wait Waiting() const { return _handle.promise().Waiting; }

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

  std::coroutine_handle<promise_type> _handle;
};

}  // namespace engine
