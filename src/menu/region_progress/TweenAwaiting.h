// Awaiting a tween from a task: the wait ends when the tween is no longer active (completed or
// killed); a canceled token kills the tween where it stands and ends the wait with
// OperationCanceledError.
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/tween/Tween.h"

namespace brevok::RegionProgress {

platform::Task<> AwaitTweenAsync(platform::Tween tween, platform::CancellationToken token);

}  // namespace brevok::RegionProgress
