// The store's daily extra items: per group the player claims the items one after the other, each
// free or for a rewarded ad; at local midnight (checked at start and every second of real time)
// every group starts again at its first item. A claim grants through the rewards collector in the
// same store transaction as the raised claimed index, so a crash never leaves a reward granted
// but still claimable, or the reverse. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "app/info/IDateTimeProvider.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "economy/store/ExtraItemsConfig.h"
#include "economy/store/ExtraItemsStateStorage.h"
#include "platform/core/Clock.h"
#include "platform/di/Hooks.h"

namespace brevok::Store {

class ExtraItemsService final : public platform::di::IInitializable, public platform::di::ITickable {
public:
    using Inject =
        platform::di::Inject<ExtraItemsConfig&, project::Rewards::RewardsEntitiesProvider&,
                             project::Rewards::IRewardsViewController&, project::Rewards::RewardsCollector&,
                             Dravik::Analytics::CollectorAnalytics&, platform::ISettingsStore&,
                             Dravik::AppInfo::IDateTimeProvider&, platform::Clock&>;
    // Loads the saved claims (Algorithms of the load: reset on another day, else validate).
    ExtraItemsService(ExtraItemsConfig& config, project::Rewards::RewardsEntitiesProvider& rewards,
                      project::Rewards::IRewardsViewController& rewardsView,
                      project::Rewards::RewardsCollector& collector,
                      Dravik::Analytics::CollectorAnalytics& analytics, platform::ISettingsStore& store,
                      Dravik::AppInfo::IDateTimeProvider& dateTime, platform::Clock& clock);
    ExtraItemsService(const ExtraItemsService&) = delete;
    ExtraItemsService& operator=(const ExtraItemsService&) = delete;

    void Initialize() override { CheckReset(); }
    // Checks the local date once a second of real time.
    void Tick() override;

    // The group's claimed index is below its item count. An unknown group is false.
    [[nodiscard]] bool IsAvailable(std::string_view groupId) const;
    // The current item; throws std::logic_error for a group without items.
    [[nodiscard]] const ExtraStoreItemData& GetCurrentItem(std::string_view groupId) const;
    // The current item's cost type when available, else NONE.
    [[nodiscard]] app::ECostType GetCurrentCostType(std::string_view groupId) const;
    [[nodiscard]] project::Rewards::RewardEntityData GetCurrentReward(std::string_view groupId) const;
    // The next local midnight after date.
    [[nodiscard]] static app::DateTime ResetAt(const app::DateTime& date);
    // From the next reset on the first item's cost type, before it the current one.
    [[nodiscard]] app::ECostType GetCostTypeAt(std::string_view groupId, const app::DateTime& moment) const;
    // Grants the current item and moves to the next; throws std::logic_error for an exhausted group,
    // an unresolvable or refused reward (nothing changes then).
    project::Rewards::RewardEntityData Claim(std::string_view groupId, app::ECostType actualCostType,
                                             int actualCost, std::string_view placement);

    platform::Event<const std::string&> GroupStateChanged;

private:
    [[nodiscard]] const ExtraItemsGroupConfig& GetGroup(std::string_view groupId) const;
    [[nodiscard]] app::DateTime Today() const;
    [[nodiscard]] std::vector<std::string> GroupIds() const;
    void CheckReset();

    ExtraItemsConfig& _config;
    project::Rewards::RewardsEntitiesProvider& _rewards;
    project::Rewards::IRewardsViewController& _rewardsView;
    project::Rewards::RewardsCollector& _collector;
    Dravik::Analytics::CollectorAnalytics& _analytics;
    Dravik::AppInfo::IDateTimeProvider& _dateTime;
    platform::Clock& _clock;
    ExtraItemsStateStorage _state;
    double _lastCheck = 0.0;
};

}  // namespace brevok::Store
