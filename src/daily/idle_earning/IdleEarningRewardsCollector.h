// Grants idle earning's rewards through the game's collector, reporting "item_receive" first. The
// grant commits the settings store once, with whatever the caller set just before it, also when
// there is nothing to grant.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "app/types/ECostType.h"
#include "battle/rewards/RewardEntityData.h"
#include "daily/idle_earning/ECollectType.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}
namespace project::Rewards {
class IRewardsViewController;
class RewardsCollector;
struct LocalizationData;
}  // namespace project::Rewards
namespace Dravik::Analytics {
class CollectorAnalytics;
}

namespace brevok::IdleEarning {

class IdleEarningRewardsCollector final {
public:
    using Inject =
        platform::di::Inject<project::Rewards::RewardsCollector&, Dravik::Analytics::CollectorAnalytics&,
                             platform::ISettingsStore&, project::Rewards::IRewardsViewController&>;
    IdleEarningRewardsCollector(project::Rewards::RewardsCollector& collector,
                                Dravik::Analytics::CollectorAnalytics& analytics,
                                platform::ISettingsStore& store,
                                project::Rewards::IRewardsViewController& view)
        : _collector(collector), _analytics(analytics), _store(store), _view(view) {}

    // True when the collector would take every record.
    [[nodiscard]] static bool CanCollect(std::span<const project::Rewards::RewardEntityData> rewards);

    // False (nothing granted or committed) when the collector refuses the list.
    bool CollectRewards(std::span<const project::Rewards::RewardEntityData> rewards, ECollectType type,
                        app::ECostType costType);
    // Opens the rewards popup after a claim of type (IDLE or INSTANT); with withDouble its offer
    // grants the same rewards once more as the claim's double type. completed runs when it hides.
    void ShowRewardsView(std::vector<project::Rewards::RewardEntityData> rewards, ECollectType type,
                         bool withDouble, const project::Rewards::LocalizationData& localization,
                         std::function<void()> completed);

private:
    project::Rewards::RewardsCollector& _collector;
    Dravik::Analytics::CollectorAnalytics& _analytics;
    platform::ISettingsStore& _store;
    project::Rewards::IRewardsViewController& _view;
};

}  // namespace brevok::IdleEarning
