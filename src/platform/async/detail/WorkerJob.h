// One RunOnWorker call: the function, its outcome, and the completion source
// of the task the caller holds. Run happens on a worker thread and touches
// only the function and the outcome slots; everything else, including the
// job's destruction, happens on the main thread.
#pragma once

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/async/CancellationToken.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/TaskCompletionSource.h"

namespace platform::detail {

class WorkerJobBase {
public:
    WorkerJobBase() = default;
    WorkerJobBase(const WorkerJobBase&) = delete;
    WorkerJobBase& operator=(const WorkerJobBase&) = delete;
    virtual ~WorkerJobBase() = default;

    // Worker thread.
    virtual void Run() noexcept = 0;
    // Main thread: ends the task with the outcome Run left.
    virtual void Complete() = 0;
};

template <class R, class F>
class WorkerJob final : public WorkerJobBase {
public:
    WorkerJob(F fn, CancellationToken token) : _fn(std::move(fn)), _token(std::move(token)) {}
    // A job dropped unfinished (the scheduler went away) cancels its task.
    ~WorkerJob() override { _source.TrySetCanceled(); }

    [[nodiscard]] TaskCompletionSource<R>& Source() { return _source; }
    void SetRegistration(CancellationRegistration registration) { _registration = std::move(registration); }

    void Run() noexcept override {
        if (_token.IsCancellationRequested()) {
            _skipped = true;
            return;
        }
        try {
            if constexpr (std::is_void_v<R>) {
                _fn();
            } else {
                _result.emplace(_fn());
            }
        } catch (const OperationCanceledError&) {
            _skipped = true;
        } catch (...) {
            _error = std::current_exception();
        }
    }

    void Complete() override {
        _registration.Dispose();
        if (_skipped) {
            _source.TrySetCanceled();
        } else if (_error) {
            _source.TrySetException(_error);
        } else if constexpr (std::is_void_v<R>) {
            _source.TrySetResult();
        } else {
            _source.TrySetResult(std::move(*_result));
        }
    }

private:
    F _fn;
    CancellationToken _token;
    CancellationRegistration _registration;
    TaskCompletionSource<R> _source;
    std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> _result{};
    std::exception_ptr _error;
    bool _skipped = false;
};

}  // namespace platform::detail
