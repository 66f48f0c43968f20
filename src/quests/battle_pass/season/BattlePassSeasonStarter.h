// Starts the first season quietly, as soon as the pass unlocks and the anchor has passed: at start,
// on a level change and on a quest-collection change. The first season grants and shows nothing; so
// does the one that replaces a saved season the catalogue no longer holds.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class ILevelProvider;
}
namespace Dravik::Quests {
class QuestSystemsController;
}
namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::BattlePass {

class BattlePassCurrentSeasonProvider;
class BattlePassAvailabilityService;
class BattlePassSeasonChangeService;

class BattlePassSeasonStarter final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<const BattlePassCurrentSeasonProvider&,
                                        const BattlePassAvailabilityService&, BattlePassSeasonChangeService&,
                                        Gameplays::ILevelProvider&, Dravik::Quests::QuestSystemsController&,
                                        const Dravik::AppInfo::IDateTimeProvider&>;
    BattlePassSeasonStarter(const BattlePassCurrentSeasonProvider& currentSeason,
                            const BattlePassAvailabilityService& availability,
                            BattlePassSeasonChangeService& change, Gameplays::ILevelProvider& level,
                            Dravik::Quests::QuestSystemsController& questSystems,
                            const Dravik::AppInfo::IDateTimeProvider& clock)
        : _currentSeason(currentSeason),
          _availability(availability),
          _change(change),
          _level(level),
          _questSystems(questSystems),
          _clock(clock) {}
    BattlePassSeasonStarter(const BattlePassSeasonStarter&) = delete;
    BattlePassSeasonStarter& operator=(const BattlePassSeasonStarter&) = delete;

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

    // With no usable season (none, or one the catalogue lacks) and CanStartSeason now: changes the season,
    // dropping the (empty) result.
    void TryStartSeason();

private:
    const BattlePassCurrentSeasonProvider& _currentSeason;
    const BattlePassAvailabilityService& _availability;
    BattlePassSeasonChangeService& _change;
    Gameplays::ILevelProvider& _level;
    Dravik::Quests::QuestSystemsController& _questSystems;
    const Dravik::AppInfo::IDateTimeProvider& _clock;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::BattlePass
