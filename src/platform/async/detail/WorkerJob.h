// One RunOnWorker call: the function, its outcome, and the completion source
// of the task the caller holds. Run happens on a worker thread and touches
// only the function and the outcome slots; everything else, including the
// job's destruction, happens on the main thread.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/async/CancellationToken.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/WorkerContext.h"
#include "platform/core/RandomScope.h"
#include "platform/jobs/MemoryBudget.h"

namespace platform::detail {

// Logs a finished task's budget overrun, on the main thread.
void ReportBudgetOverrun(const MemoryBudget& budget);

// What fn returns, called with a WorkerContext& or with nothing.
template <class F>
struct WorkerResult {
    using Type = std::invoke_result_t<F&>;
};
template <class F>
requires std::is_invocable_v<F&, WorkerContext&>
struct WorkerResult<F> {
    using Type = std::invoke_result_t<F&, WorkerContext&>;
};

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
    WorkerJob(F fn, CancellationToken token, std::uint64_t seed, std::size_t budgetBytes)
        : _fn(std::move(fn)),
          _token(std::move(token)),
          _seed(seed),
          _budget(budgetBytes == 0 ? MemoryBudget::Unlimited : budgetBytes) {}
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
            RandomScope random(_seed);
            WorkerContext context(*RandomScope::HandedIn(), _budget, _token);
            if constexpr (std::is_void_v<R>) {
                Call(context);
            } else {
                _result.emplace(Call(context));
            }
        } catch (const OperationCanceledError&) {
            _skipped = true;
        } catch (...) {
            _error = std::current_exception();
        }
    }

    void Complete() override {
        _registration.Dispose();
        if (_budget.Overrun()) {
            ReportBudgetOverrun(_budget);
        }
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
    decltype(auto) Call(WorkerContext& context) {
        if constexpr (std::is_invocable_v<F&, WorkerContext&>) {
            return _fn(context);
        } else {
            return _fn();
        }
    }

    F _fn;
    CancellationToken _token;
    std::uint64_t _seed;
    MemoryBudget _budget;
    CancellationRegistration _registration;
    TaskCompletionSource<R> _source;
    std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> _result{};
    std::exception_ptr _error;
    bool _skipped = false;
};

}  // namespace platform::detail
