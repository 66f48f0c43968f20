// Whether the pass is on for the player: with a season, the remote switch, the campaign level at the
// season's unlock level and an active quest collection. Recomputed at start and on a season change,
// a level change or a quest-collection change; AvailabilityChanged is raised only when the value
// changes (it starts false). Main thread.
#pragma once

#include <string>

#include "app/time/DateTime.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class ILevelProvider;
}
namespace Dravik::Quests {
class QuestSystemsController;
class QuestsCollectionIdContainer;
}  // namespace Dravik::Quests

namespace brevok::BattlePass {

class BattlePassSchedule;
class BattlePassStateService;
class BattlePassCurrentSeasonProvider;
class BattlePassCatalogProvider;
class BattlePassRemoteConfig;

class BattlePassAvailabilityService final : public platform::di::IInitializable,
                                            public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<
        const BattlePassSchedule&, BattlePassStateService&, const BattlePassCurrentSeasonProvider&,
        const BattlePassCatalogProvider&, Gameplays::ILevelProvider&, Dravik::Quests::QuestSystemsController&,
        const Dravik::Quests::QuestsCollectionIdContainer&, const BattlePassRemoteConfig&>;
    BattlePassAvailabilityService(const BattlePassSchedule& schedule, BattlePassStateService& state,
                                  const BattlePassCurrentSeasonProvider& currentSeason,
                                  const BattlePassCatalogProvider& catalog, Gameplays::ILevelProvider& level,
                                  Dravik::Quests::QuestSystemsController& questSystems,
                                  const Dravik::Quests::QuestsCollectionIdContainer& collectionIds,
                                  const BattlePassRemoteConfig& remoteConfig);
    BattlePassAvailabilityService(const BattlePassAvailabilityService&) = delete;
    BattlePassAvailabilityService& operator=(const BattlePassAvailabilityService&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The stored value of the last recomputation.
    [[nodiscard]] bool IsAvailable() const { return _isAvailable; }
    // Remote switch on, level at availableFromLevel, some quest collection active (in that order).
    [[nodiscard]] bool IsUnlocked(int availableFromLevel) const;
    // Unlocked for the active definition and past its anchor.
    [[nodiscard]] bool CanStartSeason(app::DateTime utcNow) const;

    platform::Event<bool> AvailabilityChanged;

private:
    void Recompute();

    const BattlePassSchedule& _schedule;
    BattlePassStateService& _state;
    const BattlePassCurrentSeasonProvider& _currentSeason;
    const BattlePassCatalogProvider& _catalog;
    Gameplays::ILevelProvider& _level;
    Dravik::Quests::QuestSystemsController& _questSystems;
    const Dravik::Quests::QuestsCollectionIdContainer& _collectionIds;
    const BattlePassRemoteConfig& _remoteConfig;
    platform::SubscriptionBag _subscriptions;
    bool _isAvailable = false;
};

}  // namespace brevok::BattlePass
