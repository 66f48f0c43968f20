/*
 * Retries one guarded start from three triggers, leaving later season changes to the flow that can
 * show their rewards.
 */
#include "quests/battle_pass/season/BattlePassSeasonStarter.h"

#include "app/info/IDateTimeProvider.h"
#include "battle/progress/ILevelProvider.h"
#include "quests/battle_pass/season/BattlePassAvailabilityService.h"
#include "quests/battle_pass/season/BattlePassCurrentSeasonProvider.h"
#include "quests/battle_pass/season/BattlePassSeasonChangeService.h"
#include "quests/library/systems/QuestSystemsController.h"

namespace brevok::BattlePass {

void BattlePassSeasonStarter::Initialize() {
    // The handlers capture this, so Dispose has to clear the bag before the starter goes away.
    _subscriptions.Add(_level.LevelNumChanged, [this](int) { TryStartSeason(); });
    _subscriptions.Add(_questSystems.QuestSystemStateChanged,
                       [this](const std::string&, bool) { TryStartSeason(); });
    // The events report only later changes; a pass that can already start would otherwise wait for
    // the next one.
    TryStartSeason();
}

void BattlePassSeasonStarter::TryStartSeason() {
    // One reading serves both the check and the change, so they cannot disagree about the moment.
    const app::DateTime now = _clock.Now().ToUniversalTime();
    if (_currentSeason.HasSeason() || !_availability.CanStartSeason(now)) {
        return;
    }
    BattlePassSeasonChangeResult ignored;
    (void)_change.TryChangeSeason(now, ignored);
}

}  // namespace brevok::BattlePass
