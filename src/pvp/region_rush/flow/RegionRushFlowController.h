// Turns the race's events into transitions: a win streak reaching the stage's level count wins
// the stage, a finished rival ends the race, and the daily timer's request runs the expiry after
// every other listener of ResetTimerRequested.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::RegionRush {

class RegionRushFlowProvider;
class RegionRushEventsProvider;
class RegionRushBotSimulatorCalculations;
class RegionRushDataProvider;

class RegionRushFlowController final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<RegionRushFlowProvider&, RegionRushEventsProvider&,
                                        RegionRushBotSimulatorCalculations&, const RegionRushDataProvider&>;
    RegionRushFlowController(RegionRushFlowProvider& flow, RegionRushEventsProvider& events,
                             RegionRushBotSimulatorCalculations& calculations,
                             const RegionRushDataProvider& data)
        : _flow(flow), _events(events), _calculations(calculations), _data(data) {}
    RegionRushFlowController(const RegionRushFlowController&) = delete;
    RegionRushFlowController& operator=(const RegionRushFlowController&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    void OnWinStreakCountChanged(int count);

    RegionRushFlowProvider& _flow;
    RegionRushEventsProvider& _events;
    RegionRushBotSimulatorCalculations& _calculations;
    const RegionRushDataProvider& _data;
    platform::SubscriptionId _winStreak = 0;
    platform::SubscriptionId _botCompleted = 0;
};

}  // namespace brevok::RegionRush
