#include "menu/region_progress/TweenAwaiting.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"

namespace brevok::RegionProgress {

platform::Task<> AwaitTweenAsync(platform::Tween tween, platform::CancellationToken token) {
    try {
        // The predicate only refers to the handle: under g++ 12 a capture with a destructor in a
        // co_await operand was released twice.
        co_await platform::WaitUntil([&tween] { return !tween.IsActive(); }, token);
    } catch (const platform::OperationCanceledError&) {
        tween.Kill();
        throw;
    }
}

}  // namespace brevok::RegionProgress
