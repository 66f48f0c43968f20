/*
 * Waits for several tasks by hanging one link on each pending task and a callback on the token,
 * then resuming the awaiting coroutine once. await_ready settles what is already known; otherwise
 * Suspend links up, and the first deciding event stores _winner and schedules the handle.
 * await_resume unlinks everything and turns _winner into an index or an exception.
 */
#include "platform/async/detail/Combinator.h"

#include <stdexcept>
#include <utility>

#include "platform/async/OperationCanceledError.h"
#include "platform/async/detail/SchedulerAccess.h"

namespace platform::detail {

CombinatorAwaiter::CombinatorAwaiter(StateList states, CancellationToken token, Mode mode)
    : _states(std::move(states)), _token(std::move(token)), _mode(mode) {}

bool CombinatorAwaiter::await_ready() {
    // Checked first, so a canceled token wins even over tasks that have already finished.
    if (_token.IsCancellationRequested()) {
        _winner = ByToken;
        return true;
    }
    if (_states.empty()) {
        _winner = AllDone;
        return true;
    }
    std::size_t done = 0;
    for (std::size_t i = 0; i < _states.size(); ++i) {
        TaskStatus status = _states[i]->Status();
        bool decides = _mode == Mode::Any ? status != TaskStatus::Pending
                                          : status == TaskStatus::Faulted || status == TaskStatus::Canceled;
        if (decides) {
            _winner = i;
            return true;
        }
        if (status != TaskStatus::Pending) {
            ++done;
        }
    }
    // In All mode, three tasks of which two are completed give done = 2, so the wait goes on.
    if (done == _states.size()) {
        _winner = AllDone;
        return true;
    }
    return false;
}

void CombinatorAwaiter::Suspend(std::coroutine_handle<> handle, PromiseBase& promise) {
    _scheduler = &promise.SuspendOnScheduler(handle);
    _handle = handle;
    // Sized once, before linking: the tasks keep raw pointers to these elements, so the vector
    // must not reallocate while they are linked.
    _links.resize(_states.size());
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (!_states[i]->IsDone()) {
            Link& link = _links[i];
            link.owner = this;
            link.index = i;
            link.fire = &OnChildFinished;
            _states[i]->AddContinuation(link);
            ++_remaining;
        }
    }
    _registration = _token.Register([this] { Decide(ByToken); });
}

void CombinatorAwaiter::OnChildFinished(Continuation& continuation) {
    auto& link = static_cast<Link&>(continuation);
    CombinatorAwaiter& self = *link.owner;
    if (self._winner != Undecided) {
        return;
    }
    TaskStatus status = self._states[link.index]->Status();
    if (self._mode == Mode::Any || status != TaskStatus::Completed) {
        self.Decide(link.index);
    } else if (--self._remaining == 0) {
        self.Decide(AllDone);
    }
}

void CombinatorAwaiter::Decide(std::size_t winner) {
    // Scheduling the handle again would resume one suspension twice, so later events are dropped.
    if (_winner != Undecided) {
        return;
    }
    _winner = winner;
    SchedulerAccess::Schedule(*_scheduler, _handle);
}

void CombinatorAwaiter::Detach() {
    // _links is empty if the wait never suspended; RemoveContinuation skips links that were never
    // added or have already fired.
    for (std::size_t i = 0; i < _links.size(); ++i) {
        _states[i]->RemoveContinuation(_links[i]);
    }
    _registration.Dispose();
}

std::size_t CombinatorAwaiter::await_resume() {
    Detach();
    if (_winner == ByToken) {
        throw OperationCanceledError();
    }
    if (_mode == Mode::Any && _states.empty()) {
        throw std::invalid_argument("WhenAny: no tasks to wait for");
    }
    if (_winner == AllDone) {
        return 0;
    }
    // Marks a failure as observed for the winner only, not for other tasks that failed.
    _states[_winner]->ThrowIfNotSucceeded();
    return _winner;
}

Task<> WhenAllStates(StateList states, CancellationToken token) {
    CombinatorAwaiter awaiter(std::move(states), std::move(token), CombinatorAwaiter::Mode::All);
    co_await awaiter;
}

Task<std::size_t> WhenAnyStates(StateList states, CancellationToken token) {
    CombinatorAwaiter awaiter(std::move(states), std::move(token), CombinatorAwaiter::Mode::Any);
    co_return co_await awaiter;
}

}  // namespace platform::detail
