/*
 * Reduces the season, the remote switch, the player's level and quest activity to one stored flag.
 * Every subscribed event leads to Recompute, which ignores the event's arguments and reads all
 * inputs again. IsUnlocked serves both the running season and the start of a new one, each with
 * its own unlock level, and reads live values, unlike IsAvailable.
 */
#include "quests/battle_pass/season/BattlePassAvailabilityService.h"

#include "battle/progress/ILevelProvider.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/season/BattlePassCatalogProvider.h"
#include "quests/battle_pass/season/BattlePassCurrentSeasonProvider.h"
#include "quests/battle_pass/season/BattlePassRemoteConfig.h"
#include "quests/battle_pass/season/BattlePassSchedule.h"
#include "quests/library/model/QuestsCollectionIdContainer.h"
#include "quests/library/systems/QuestSystemsController.h"

namespace brevok::BattlePass {

BattlePassAvailabilityService::BattlePassAvailabilityService(
    const BattlePassSchedule& schedule, BattlePassStateService& state,
    const BattlePassCurrentSeasonProvider& currentSeason, const BattlePassCatalogProvider& catalog,
    Gameplays::ILevelProvider& level, Dravik::Quests::QuestSystemsController& questSystems,
    const Dravik::Quests::QuestsCollectionIdContainer& collectionIds,
    const BattlePassRemoteConfig& remoteConfig)
    : _schedule(schedule),
      _state(state),
      _currentSeason(currentSeason),
      _catalog(catalog),
      _level(level),
      _questSystems(questSystems),
      _collectionIds(collectionIds),
      _remoteConfig(remoteConfig) {}

void BattlePassAvailabilityService::Initialize() {
    _subscriptions.Add(_state.SeasonChanged, [this] { Recompute(); });
    _subscriptions.Add(_level.LevelNumChanged, [this](int) { Recompute(); });
    _subscriptions.Add(_questSystems.QuestSystemStateChanged,
                       [this](const std::string&, bool) { Recompute(); });
    // Runs after subscribing; a pass that is already on is announced here, while one that is off
    // raises nothing.
    Recompute();
}

void BattlePassAvailabilityService::Dispose() {
    _subscriptions.Clear();
}

bool BattlePassAvailabilityService::IsUnlocked(int availableFromLevel) const {
    // The limit is inclusive: with availableFromLevel 10, level 9 fails and level 10 goes on to
    // the collections.
    if (!_remoteConfig.IsEnabled() || _level.AbsoluteLevelNum() < availableFromLevel) {
        return false;
    }
    // One active collection is enough; an empty id list leaves the pass locked.
    for (const std::string& id : _collectionIds.QuestCollectionIds()) {
        if (_questSystems.IsActive(id)) {
            return true;
        }
    }
    return false;
}

bool BattlePassAvailabilityService::CanStartSeason(app::DateTime utcNow) const {
    // The order matters: the active definition is read only once it is known to exist.
    return _catalog.HasActiveDefinition() &&
           IsUnlocked(_catalog.GetActiveDefinition().AvailableFromLevel()) &&
           _schedule.CanStartSeason(utcNow);
}

void BattlePassAvailabilityService::Recompute() {
    const bool available =
        _currentSeason.HasSeason() && IsUnlocked(_currentSeason.GetSeason().AvailableFromLevel);
    if (available == _isAvailable) {
        return;
    }
    // Stored before the event, because handlers read it back: the screen controller's handler
    // builds a snapshot that calls IsAvailable and would otherwise show the old value.
    _isAvailable = available;
    AvailabilityChanged.Invoke(available);
}

}  // namespace brevok::BattlePass
