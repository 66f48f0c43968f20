/*
 * Joins the season change to what the player sees: the change is made first, its result is handed
 * to the presenter, and availability is read last.
 */
#include "quests/battle_pass/season/BattlePassSeasonFlowService.h"

#include "app/info/IDateTimeProvider.h"
#include "quests/battle_pass/claims/BattlePassRewardsPresenter.h"
#include "quests/battle_pass/season/BattlePassAvailabilityService.h"
#include "quests/battle_pass/season/BattlePassPopupService.h"
#include "quests/battle_pass/season/BattlePassSeasonChangeService.h"

namespace brevok::BattlePass {

bool BattlePassSeasonFlowService::ShouldRun() const {
    return _change.IsSeasonChangeRequired(_clock.Now().ToUniversalTime());
}

platform::Task<void> BattlePassSeasonFlowService::RunAsync() {
    BattlePassSeasonChangeResult result;
    // Decides again with a fresh clock reading, so an earlier ShouldRun answer is not relied on;
    // without a change nothing is shown.
    if (_change.TryChangeSeason(_clock.Now().ToUniversalTime(), result)) {
        co_await _presenter.ShowSeasonEndAsync(std::move(result));
    }
    // Checked even when no change was made, and only after the season-end display has finished.
    if (!_availability.IsAvailable()) {
        co_await _popup.ClosePopup();
    }
}

}  // namespace brevok::BattlePass
