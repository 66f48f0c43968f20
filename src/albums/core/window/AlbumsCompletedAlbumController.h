// Pays the album's completion reward once every sticker is unlocked: the reward is granted and its
// claim saved in one store commit (a kill pays it once or not at all), then the rewards popup is
// awaited. ForceShowAsync pays again without checks and is for the developer page only. Main thread.
#pragma once

#include <string_view>
#include <vector>

#include "albums/core/data/AlbumRuntimeData.h"
#include "battle/rewards/RewardEntityData.h"
#include "economy/rewards/RewardsViewData.h"
#include "platform/async/Task.h"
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
class AlbumsCurrentRuntimeDataController;

class AlbumsCompletedAlbumController final {
public:
    struct AnalyticsKeys {
        static constexpr std::string_view ResourceType = "album/album_reward";
        static constexpr std::string_view ResourceId = "album_reward";
        static constexpr std::string_view Placement = "album";
    };

    using Inject = platform::di::Inject<AlbumsCurrentRuntimeDataController&, const AlbumsConfigProvider&,
                                        project::Rewards::RewardsEntitiesProvider&,
                                        project::Rewards::RewardsCollector&, AlbumActionAnalytics&,
                                        project::Rewards::IRewardsViewController&, platform::ISettingsStore&>;
    AlbumsCompletedAlbumController(AlbumsCurrentRuntimeDataController& current,
                                   const AlbumsConfigProvider& config,
                                   project::Rewards::RewardsEntitiesProvider& entities,
                                   project::Rewards::RewardsCollector& collector,
                                   AlbumActionAnalytics& albumActions,
                                   project::Rewards::IRewardsViewController& rewardsView,
                                   platform::ISettingsStore& store)
        : _current(current),
          _config(config),
          _entities(entities),
          _collector(collector),
          _albumActions(albumActions),
          _rewardsView(rewardsView),
          _store(store) {}
    AlbumsCompletedAlbumController(const AlbumsCompletedAlbumController&) = delete;
    AlbumsCompletedAlbumController& operator=(const AlbumsCompletedAlbumController&) = delete;

    // Every sticker of every set unlocked (an album without sets is complete).
    [[nodiscard]] static bool IsAlbumCompleted(const AlbumRuntimeData& album);
    [[nodiscard]] static bool ShouldShowAlbumRewards(const AlbumRuntimeData& album);
    // Pays and shows the reward when due; false when claimed already or not complete.
    platform::Task<bool> TryShowAsync(AlbumRuntimeData album);
    // Pays and shows the reward whatever the album's state; always true. Developer page only.
    platform::Task<bool> ForceShowAsync(AlbumRuntimeData album);
    // Reports "album_reward" and grants the rewards, committing them with whatever the caller set.
    void CollectRewards(const std::vector<project::Rewards::RewardEntityData>& rewards);
    // The rewards popup with the album's texts; ends when it starts to hide (at once when empty).
    platform::Task<void> ShowRewardsPopupAsync(std::vector<project::Rewards::RewardEntityData> rewards,
                                               project::Rewards::LocalizationData localization);

private:
    platform::Task<void> ShowAndCollectRewardsAsync(AlbumRuntimeData album);

    AlbumsCurrentRuntimeDataController& _current;
    const AlbumsConfigProvider& _config;
    project::Rewards::RewardsEntitiesProvider& _entities;
    project::Rewards::RewardsCollector& _collector;
    AlbumActionAnalytics& _albumActions;
    project::Rewards::IRewardsViewController& _rewardsView;
    platform::ISettingsStore& _store;
};

}  // namespace brevok::App::Albums
