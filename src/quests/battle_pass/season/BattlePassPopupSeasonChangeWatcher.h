// While the battle-pass popup is open: waits for the saved season end on the frame loop, runs the
// season flow, and waits for the next end in turn. The popup starts it when it begins to show and
// stops it once hidden.
#pragma once

#include <memory>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::BattlePass {

class BattlePassStateService;
class BattlePassSeasonFlowService;

class BattlePassPopupSeasonChangeWatcher final : public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<const BattlePassStateService&, BattlePassSeasonFlowService&,
                                        const Dravik::AppInfo::IDateTimeProvider&>;
    BattlePassPopupSeasonChangeWatcher(const BattlePassStateService& state, BattlePassSeasonFlowService& flow,
                                       const Dravik::AppInfo::IDateTimeProvider& clock)
        : _state(state), _flow(flow), _clock(clock) {}
    BattlePassPopupSeasonChangeWatcher(const BattlePassPopupSeasonChangeWatcher&) = delete;
    BattlePassPopupSeasonChangeWatcher& operator=(const BattlePassPopupSeasonChangeWatcher&) = delete;

    void Dispose() override { Stop(); }

    // Nothing when running already.
    void Start();
    void Stop();
    [[nodiscard]] bool IsRunning() const { return _visibilityCancellationTokenSource != nullptr; }

private:
    platform::Task<void> WatchAsync(platform::CancellationToken token);

    const BattlePassStateService& _state;
    BattlePassSeasonFlowService& _flow;
    const Dravik::AppInfo::IDateTimeProvider& _clock;
    std::unique_ptr<platform::CancellationTokenSource> _visibilityCancellationTokenSource;
};

}  // namespace brevok::BattlePass
