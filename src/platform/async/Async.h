// The async module: coroutine tasks that run on the frame loop.
//
//   Task<bool> InitializeAsync(CancellationToken token = {}) {
//       co_await Delay(0.5, DelayType::Scaled, token);
//       co_return co_await _other.LoadAsync(token);
//   }
//
// Where code runs. A task body starts at once, in the caller's context, and
// runs synchronously up to its first suspension. Every resumption after that
// happens on the main thread in the Update phase at LoopOrder::Tasks, in the
// tick of the current TaskScheduler (see TaskScheduler.h):
//   - co_await on a task: if it has ended, no suspension; else the tick that
//     follows its end (the same tick when it ends inside one).
//   - Delay, NextFrame, Yield, WaitUntil: the first tick in which they are due.
//   - WaitEndOfFrame: the frame's EndOfFrame phase (LoopOrder::EndOfFrame),
//     with the tasks it makes ready there. Routines await the same
//     awaitables and tasks (scene/Routine.h), on their own step.
//   - WhenAll, WhenAny, TaskCompletionSource, RunOnWorker results: like a task.
// Nothing resumes inside Cancel or TrySet...: callers never run someone
// else's continuation on their own stack.
//
// How a task ends. Completed: co_await gives the value. Faulted: an exception
// escaped the body; co_await rethrows it. Canceled: OperationCanceledError
// escaped (an awaitable's token was canceled, or ThrowIfCancellationRequested);
// co_await throws OperationCanceledError, which a caller that does not catch
// it passes on, so a canceled chain ends canceled, not faulted. A failure that
// no one awaits is logged (Log::Exception) when the last handle goes away; a
// forgotten task logs it as soon as it fails. Cancellation is never logged.
//
// Cancellation and children. Tasks have no hidden parent links: cancellation
// travels only through tokens. Pass your token down to every awaitable and
// child task that should stop with you; a child started without it runs on,
// and a parent awaiting that child waits until it ends.
// A linked source (CancellationTokenSource::CreateLinkedTokenSource) cancels
// when any parent cancels; canceling the child never touches the parents.
// WhenAll and WhenAny ending early, by their token or a child's outcome, do
// not cancel the remaining tasks.
//
// Rules for callers. Main thread only, except RunOnWorker's function and
// CancellationToken::IsCancellationRequested. A task's frame stays alive while
// it is suspended, so objects its body uses by reference (a coroutine lambda's
// captures included) must outlive it, or the body must be canceled first.
// Functions that return a task take their token last. When the scheduler goes
// away, still-suspended tasks are destroyed and count as canceled.
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/RunOnWorker.h"
#include "platform/async/SharedLazyTask.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/TaskScheduler.h"
#include "platform/async/WhenAll.h"
#include "platform/async/WhenAny.h"
