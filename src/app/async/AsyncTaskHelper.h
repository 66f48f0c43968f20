// Turns a running tween (or sequence) into a task to await.
//
// The task completes when the tween completes and ends canceled when the tween is killed
// first; a tween that completes and is then killed (the usual auto-kill) stays completed. It
// takes over the tween's OnComplete and OnKill callbacks, replacing any set before. An empty
// or already dead handle gives a canceled task at once. Main thread only; the task resumes
// its awaiters in the scheduler's tick like any task.
#pragma once

#include "platform/async/Task.h"
#include "platform/tween/Tween.h"

namespace app {

class AsyncTaskHelper {
public:
    [[nodiscard]] static platform::Task<void> WaitForCompletedTask(platform::Tween tween);
};

}  // namespace app
