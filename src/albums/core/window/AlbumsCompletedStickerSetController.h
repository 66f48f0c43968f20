// Pays the rewards of the album's completed sets, in set order: a set whose stickers are all
// unlocked and whose reward was never claimed is marked claimed and granted in one store commit (a
// kill pays it once or not at all), then its rewards popup is awaited. Main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "albums/core/data/AlbumRuntimeData.h"
#include "battle/rewards/RewardEntityData.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}
namespace project::Rewards {
class RewardsCollector;
class RewardsEntitiesProvider;
}  // namespace project::Rewards

namespace brevok::App::Albums {

class AlbumActionAnalytics;
class AlbumsConfigProvider;
class AlbumsCurrentRuntimeDataController;
class IAlbumsPopupController;

class AlbumsCompletedStickerSetController final {
public:
    struct AnalyticsKeys {
        static constexpr std::string_view ResourceType = "album/set_reward";
        static constexpr std::string_view ResourceIdPrefix = "set/";
        static constexpr std::string_view Placement = "album";
    };

    using Inject =
        platform::di::Inject<AlbumsCurrentRuntimeDataController&, const AlbumsConfigProvider&,
                             project::Rewards::RewardsEntitiesProvider&, project::Rewards::RewardsCollector&,
                             AlbumActionAnalytics&, IAlbumsPopupController&, platform::ISettingsStore&>;
    AlbumsCompletedStickerSetController(AlbumsCurrentRuntimeDataController& current,
                                        const AlbumsConfigProvider& config,
                                        project::Rewards::RewardsEntitiesProvider& entities,
                                        project::Rewards::RewardsCollector& collector,
                                        AlbumActionAnalytics& albumActions, IAlbumsPopupController& popups,
                                        platform::ISettingsStore& store)
        : _current(current),
          _config(config),
          _entities(entities),
          _collector(collector),
          _albumActions(albumActions),
          _popups(popups),
          _store(store) {}
    AlbumsCompletedStickerSetController(const AlbumsCompletedStickerSetController&) = delete;
    AlbumsCompletedStickerSetController& operator=(const AlbumsCompletedStickerSetController&) = delete;

    // Pays every due set of album (a copy of the current album); true when any was paid.
    platform::Task<bool> TryShowAsync(AlbumRuntimeData album);
    // Grants the set's rewards (its claim already set) and awaits its popup.
    platform::Task<void> ProcessRewards(StickersSetRuntimeData set);
    // Reports "set_reward" and grants the rewards, committing them with whatever the caller set.
    void CollectRewards(const std::vector<project::Rewards::RewardEntityData>& rewards,
                        std::string_view setId);

private:
    AlbumsCurrentRuntimeDataController& _current;
    const AlbumsConfigProvider& _config;
    project::Rewards::RewardsEntitiesProvider& _entities;
    project::Rewards::RewardsCollector& _collector;
    AlbumActionAnalytics& _albumActions;
    IAlbumsPopupController& _popups;
    platform::ISettingsStore& _store;
};

}  // namespace brevok::App::Albums
