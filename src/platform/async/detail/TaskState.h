// The shared outcome behind Task handles and completion sources: status,
// value or error, and the intrusive list of waiting continuations. Reference
// counted without atomics: tasks live on the main thread.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

namespace platform {

class TaskScheduler;

// Pending until the task ends; then exactly one of the other three, for good.
enum class TaskStatus : std::uint8_t { Pending, Completed, Faulted, Canceled };

namespace detail {

// One waiter on a task, stored inside whoever waits (an awaiter in a
// coroutine frame), so waiting allocates nothing. fire must not run game code.
struct Continuation {
    Continuation* prev = nullptr;
    Continuation* next = nullptr;
    void (*fire)(Continuation&) = nullptr;
    bool linked = false;
};

// Resumes a suspended coroutine through its scheduler's ready queue.
struct ResumeContinuation : Continuation {
    std::coroutine_handle<> handle;
    TaskScheduler* scheduler = nullptr;
    static void Fire(Continuation& self);
};

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    void AddRef() { ++_refs; }
    void Release() {
        if (--_refs == 0) {
            delete this;
        }
    }

    [[nodiscard]] TaskStatus Status() const { return _status; }
    [[nodiscard]] bool IsDone() const { return _status != TaskStatus::Pending; }

    // First outcome wins; false when the task has already ended.
    bool TrySetException(std::exception_ptr error);
    bool TrySetCanceled();

    void AddContinuation(Continuation& continuation);
    void RemoveContinuation(Continuation& continuation);

    // Returns normally on success; otherwise rethrows the failure or throws
    // OperationCanceledError. Either way the outcome counts as observed.
    void ThrowIfNotSucceeded();
    // A forgotten task logs its failure at once instead of waiting for its last handle.
    void Forget();

    // Completion sources count their copies so the last one can cancel a task left pending.
    void AddProducer() { ++_producers; }
    [[nodiscard]] bool ReleaseProducer() { return --_producers == 0; }

protected:
    virtual ~TaskStateBase();
    bool BeginFinish() const { return _status == TaskStatus::Pending; }
    void Finish(TaskStatus status);

private:
    void LogUnobserved(const char* method);

    std::exception_ptr _error;
    Continuation* _head = nullptr;
    Continuation* _tail = nullptr;
    std::uint32_t _refs = 0;
    std::uint32_t _producers = 0;
    TaskStatus _status = TaskStatus::Pending;
    bool _observed = false;
    bool _forgotten = false;
};

template <class T>
class TaskState final : public TaskStateBase {
public:
    template <class U>
    bool TrySetResult(U&& value) {
        if (!BeginFinish()) {
            return false;
        }
        _value.emplace(std::forward<U>(value));
        Finish(TaskStatus::Completed);
        return true;
    }
    // Success only (after ThrowIfNotSucceeded).
    [[nodiscard]] const T& Value() const { return *_value; }

private:
    ~TaskState() override = default;
    std::optional<T> _value;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    bool TrySetResult() {
        if (!BeginFinish()) {
            return false;
        }
        Finish(TaskStatus::Completed);
        return true;
    }

private:
    ~TaskState() override = default;
};

// An owning, copyable reference to a task state.
template <class S>
class StateRef {
public:
    StateRef() = default;
    explicit StateRef(S* state) : _state(state) {
        if (_state != nullptr) {
            _state->AddRef();
        }
    }
    StateRef(const StateRef& other) : StateRef(other._state) {}
    template <class U>
    StateRef(const StateRef<U>& other) : StateRef(other.Get()) {}
    StateRef(StateRef&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    StateRef& operator=(StateRef other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~StateRef() { Reset(); }

    void Reset() {
        if (_state != nullptr) {
            std::exchange(_state, nullptr)->Release();
        }
    }
    [[nodiscard]] S* Get() const { return _state; }
    S* operator->() const { return _state; }
    explicit operator bool() const { return _state != nullptr; }

private:
    S* _state = nullptr;
};

}  // namespace detail
}  // namespace platform
