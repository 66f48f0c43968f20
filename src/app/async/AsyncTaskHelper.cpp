#include "app/async/AsyncTaskHelper.h"

#include "platform/async/TaskCompletionSource.h"

namespace app {

platform::Task<void> AsyncTaskHelper::WaitForCompletedTask(platform::Tween tween) {
    platform::TaskCompletionSource<void> completion;
    if (!tween.IsActive()) {
        completion.TrySetCanceled();
        return completion.Task();
    }
    // The first outcome wins, so the kill that follows a completion changes nothing.
    tween.OnComplete([completion]() mutable { completion.TrySetResult(); });
    tween.OnKill([completion]() mutable { completion.TrySetCanceled(); });
    return completion.Task();
}

}  // namespace app
