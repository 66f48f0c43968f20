#include "quests/battle_pass/season/BattlePassPopupSeasonChangeWatcher.h"

#include "app/info/IDateTimeProvider.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/season/BattlePassSeasonFlowService.h"

namespace brevok::BattlePass {

void BattlePassPopupSeasonChangeWatcher::Start() {
    if (_visibilityCancellationTokenSource != nullptr) {
        return;
    }
    _visibilityCancellationTokenSource = std::make_unique<platform::CancellationTokenSource>();
    WatchAsync(_visibilityCancellationTokenSource->Token()).Forget();
}

void BattlePassPopupSeasonChangeWatcher::Stop() {
    if (_visibilityCancellationTokenSource == nullptr) {
        return;
    }
    _visibilityCancellationTokenSource->Cancel();
    _visibilityCancellationTokenSource.reset();
}

platform::Task<void> BattlePassPopupSeasonChangeWatcher::WatchAsync(platform::CancellationToken token) {
    try {
        while (!token.IsCancellationRequested() && _state.HasSeason()) {
            // The season end is compared with the clock on every frame, so a wall-clock change counts.
            co_await platform::WaitUntil(
                [this] { return _clock.Now().ToUniversalTime().Ticks() >= _state.SeasonEndUtcTicks(); },
                token);
            if (token.IsCancellationRequested()) {
                break;
            }
            const std::int64_t endedAt = _state.SeasonEndUtcTicks();
            co_await _flow.RunAsync();
            // A season that could not be replaced (the pass cannot start one now) is not waited on
            // again, or the loop would run the flow on every step.
            if (_state.SeasonEndUtcTicks() == endedAt) {
                break;
            }
        }
    } catch (const platform::OperationCanceledError&) {
    }
}

}  // namespace brevok::BattlePass
