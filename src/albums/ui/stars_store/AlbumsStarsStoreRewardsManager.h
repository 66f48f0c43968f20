// What a safe of the stars store pays and how a purchase is written: the safe's rewards converted
// (entries that do not parse are skipped and logged), the album action "get_vault", the grant
// (source "album/vault", id "vault/" + safe id, amount 1) and the rewards popup with the gift box of
// the safe's style.
//
// TryBuy is the purchase: it checks the rewards can be granted before anything is spent, spends the
// price through the stars currency and grants the rewards, and the spent stars and the granted
// rewards reach the settings store in one commit, so a kill at any moment leaves both or neither.
// Short of stars, nothing is spent, sent or shown. Main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "battle/rewards/RewardEntityData.h"
#include "battle/rewards/RewardsCollectionData.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}
namespace project::Rewards {
class IRewardsViewController;
class RewardsCollector;
class RewardsEntitiesProvider;
}  // namespace project::Rewards

namespace brevok::App::Albums {

class AlbumActionAnalytics;
class AlbumsConfigProvider;
class AlbumStarsCurrencyProvider;
struct SafeData;
struct SafeStyleConfig;

class AlbumsStarsStoreRewardsManager final {
public:
    static constexpr std::string_view SourceType = "album/vault";
    static constexpr std::string_view SourceIdPrefix = "vault/";
    static constexpr std::string_view Placement = "album";

    using Inject =
        platform::di::Inject<project::Rewards::RewardsEntitiesProvider&, project::Rewards::RewardsCollector&,
                             project::Rewards::IRewardsViewController&, AlbumsConfigProvider&,
                             AlbumActionAnalytics&, AlbumStarsCurrencyProvider&, platform::ISettingsStore&>;
    AlbumsStarsStoreRewardsManager(project::Rewards::RewardsEntitiesProvider& entities,
                                   project::Rewards::RewardsCollector& collector,
                                   project::Rewards::IRewardsViewController& rewardsView,
                                   AlbumsConfigProvider& configProvider, AlbumActionAnalytics& analytics,
                                   AlbumStarsCurrencyProvider& stars, platform::ISettingsStore& store);
    AlbumsStarsStoreRewardsManager(const AlbumsStarsStoreRewardsManager&) = delete;
    AlbumsStarsStoreRewardsManager& operator=(const AlbumsStarsStoreRewardsManager&) = delete;

    // Spends the safe's price and grants its rewards in one commit, then shows them; false with
    // nothing changed when the stars are short or a reward cannot be granted (logged).
    bool TryBuy(const SafeData& safe, std::string_view placement);
    // Sends "get_vault", grants and shows the safe's rewards (the grant commits).
    void Issue(const SafeData& safe, std::string_view placement);
    [[nodiscard]] std::vector<project::Rewards::RewardEntityData> ConvertRewards(
        const project::Rewards::RewardsCollectionData& rewards) const;
    [[nodiscard]] const SafeStyleConfig& GetSafeStyleConfig(const SafeData& safe) const;

private:
    void Grant(const SafeData& safe, const std::vector<project::Rewards::RewardEntityData>& rewards,
               std::string_view placement);
    void Show(const SafeData& safe, const std::vector<project::Rewards::RewardEntityData>& rewards);

    project::Rewards::RewardsEntitiesProvider& _entities;
    project::Rewards::RewardsCollector& _collector;
    project::Rewards::IRewardsViewController& _rewardsView;
    AlbumsConfigProvider& _configProvider;
    AlbumActionAnalytics& _analytics;
    AlbumStarsCurrencyProvider& _stars;
    platform::ISettingsStore& _store;
};

}  // namespace brevok::App::Albums
