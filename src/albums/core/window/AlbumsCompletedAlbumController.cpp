/*
 * Decides whether an album's completion reward is due, pays it and waits for the popup.
 * TryShowAsync asks ShouldShowAlbumRewards first and ForceShowAsync does not; both end in
 * ShowAndCollectRewardsAsync, which does the claim, the grant and the save before its first await.
 * The claim is set on the current album, while the reward is looked up by the GenId of the album
 * passed in, so both must be the same album.
 */
#include "albums/core/window/AlbumsCompletedAlbumController.h"

#include <algorithm>

#include "albums/core/analytics/AlbumActionAnalytics.h"
#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::App::Albums {

bool AlbumsCompletedAlbumController::IsAlbumCompleted(const AlbumRuntimeData& album) {
    // The search stops at the first locked sticker. A set without stickers counts as complete, as
    // all_of is true for an empty range.
    return std::all_of(
        album.StickersSets().begin(), album.StickersSets().end(), [](const StickersSetRuntimeData& set) {
            return std::all_of(set.Stickers().begin(), set.Stickers().end(),
                               [](const StickerRuntimeData& sticker) { return sticker.IsUnlocked; });
        });
}

bool AlbumsCompletedAlbumController::ShouldShowAlbumRewards(const AlbumRuntimeData& album) {
    return !album.IsRewardClaimed && IsAlbumCompleted(album);
}

platform::Task<bool> AlbumsCompletedAlbumController::TryShowAsync(AlbumRuntimeData album) {
    if (!ShouldShowAlbumRewards(album)) {
        co_return false;
    }
    co_await ShowAndCollectRewardsAsync(std::move(album));
    co_return true;
}

platform::Task<bool> AlbumsCompletedAlbumController::ForceShowAsync(AlbumRuntimeData album) {
    co_await ShowAndCollectRewardsAsync(std::move(album));
    co_return true;
}

void AlbumsCompletedAlbumController::CollectRewards(
    const std::vector<project::Rewards::RewardEntityData>& rewards) {
    _albumActions.TrackCollectAlbumReward(AnalyticsKeys::Placement);
    _collector.CollectRewards(rewards, AnalyticsKeys::ResourceType, AnalyticsKeys::ResourceId, 0,
                              AnalyticsKeys::Placement);
}

platform::Task<void> AlbumsCompletedAlbumController::ShowRewardsPopupAsync(
    std::vector<project::Rewards::RewardEntityData> rewards,
    project::Rewards::LocalizationData localization) {
    platform::TaskCompletionSource<void> hideStarted;
    platform::Task<void> hidden = hideStarted.Task();
    // The callback keeps its own copy of hideStarted. If Show calls it before returning, hidden is
    // already complete when awaited.
    _rewardsView.Show(rewards, {}, {}, localization, [hideStarted]() mutable { hideStarted.TrySetResult(); });
    co_await hidden;
}

platform::Task<void> AlbumsCompletedAlbumController::ShowAndCollectRewardsAsync(AlbumRuntimeData album) {
    const AlbumsGenDataContainer& albums = _config.ConfigsContainer().AlbumsGenDataContainer();
    // Resolved before the claim is set, so an exception in the lookup leaves the album unclaimed.
    std::vector<project::Rewards::RewardEntityData> rewards =
        _entities.ParseRewards(albums.GetData(album.GenId).Rewards.Rewards());
    // The claim is set first and the grant commits it with the rewards: a kill pays once or not at all.
    _current.SetAlbumRewardClaimedState(true, false);
    _current.Save(false);
    CollectRewards(rewards);
    // The claim was set without a commit of its own; saving here keeps it from waiting on a later
    // one if the grant commits nothing, and does so before the popup can hold things up.
    _store.Save();
    co_await ShowRewardsPopupAsync(std::move(rewards), albums.AlbumCompletionRewardsLocalizationData());
}

}  // namespace brevok::App::Albums
