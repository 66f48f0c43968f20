// The visible season change: changes the season when due, shows what the old season granted titled
// with its number, and closes the battle-pass popup when the pass is gone afterwards.
#pragma once

#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::BattlePass {

class BattlePassSeasonChangeService;
class BattlePassAvailabilityService;
class BattlePassRewardsPresenter;
class BattlePassPopupService;

class BattlePassSeasonFlowService {
public:
    using Inject = platform::di::Inject<BattlePassSeasonChangeService&, const BattlePassAvailabilityService&,
                                        BattlePassRewardsPresenter&, BattlePassPopupService&,
                                        const Dravik::AppInfo::IDateTimeProvider&>;
    BattlePassSeasonFlowService(BattlePassSeasonChangeService& change,
                                const BattlePassAvailabilityService& availability,
                                BattlePassRewardsPresenter& presenter, BattlePassPopupService& popup,
                                const Dravik::AppInfo::IDateTimeProvider& clock)
        : _change(change), _availability(availability), _presenter(presenter), _popup(popup), _clock(clock) {}
    BattlePassSeasonFlowService(const BattlePassSeasonFlowService&) = delete;
    BattlePassSeasonFlowService& operator=(const BattlePassSeasonFlowService&) = delete;

    // A season change is due now.
    [[nodiscard]] bool ShouldRun() const;
    platform::Task<void> RunAsync();

private:
    BattlePassSeasonChangeService& _change;
    const BattlePassAvailabilityService& _availability;
    BattlePassRewardsPresenter& _presenter;
    BattlePassPopupService& _popup;
    const Dravik::AppInfo::IDateTimeProvider& _clock;
};

}  // namespace brevok::BattlePass
