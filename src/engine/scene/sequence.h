#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine {

/// What a sequence can `co_await`, besides another sequence.
struct Wait {
  enum class For { ScaledTime, RealTime };

  For what = For::RealTime;
  double seconds = 0;
};

inline Wait NextFrame() { return {}; }
/// Scaled time: it doesn't pass while the game is paused. Always at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::For::ScaledTime, seconds}; }

/// An operation that spans frames, written as a coroutine and run by `Component::StartSequence`.
/// Make it a method that takes its parameters by value: references and a lambda's captures don't last.
class [[nodiscard]] Sequence {
 public:
  /// Shared by a running sequence and those it awaits.
  struct Progress {
    std::coroutine_handle<> innermost;
    Wait wait;
  };

  struct promise_type {
    struct Suspend : std::suspend_always {
      void await_suspend(std::coroutine_handle<promise_type> self) const {
        *self.promise().progress = {self, wait};
      }
      Wait wait;
    };
    struct Finish : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
        return self.promise().caller;
      }
    };
    struct Enter : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> outer) const {
        inner.promise().progress = outer.promise().progress;
        inner.promise().caller = outer;
        return inner;
      }
      void await_resume() const {
        if (inner.promise().failure) std::rethrow_exception(inner.promise().failure);
      }
      std::coroutine_handle<promise_type> inner;
    };

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() { return {}; }
    Finish final_suspend() noexcept { return {}; }
    Suspend await_transform(Wait wait) { return {{}, wait}; }
    Enter await_transform(const Sequence& inner) { return {{}, inner.handle_}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Progress* progress = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class SequenceRunner;
  explicit Sequence(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

/// Names a started sequence; the default names none.
enum class SequenceId : uint64_t {};

}  // namespace Engine
