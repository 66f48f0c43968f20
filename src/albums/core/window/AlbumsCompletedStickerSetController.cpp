#include "albums/core/window/AlbumsCompletedStickerSetController.h"

#include <algorithm>

#include "albums/core/analytics/AlbumActionAnalytics.h"
#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/window/IAlbumsPopupController.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::App::Albums {

platform::Task<bool> AlbumsCompletedStickerSetController::TryShowAsync(AlbumRuntimeData album) {
    bool result = false;
    // A copy of the list: the popups awaited below must not see it move.
    const std::vector<StickersSetRuntimeData> sets = album.StickersSets();
    for (const StickersSetRuntimeData& set : sets) {
        if (set.IsRewardClaimed) {
            continue;
        }
        const auto& stickers = set.Stickers();
        if (std::any_of(stickers.begin(), stickers.end(),
                        [](const StickerRuntimeData& sticker) { return !sticker.IsUnlocked; })) {
            continue;
        }
        album.SetSetRewardClaimedState(set.SetId, true);
        // Set only: the grant in ProcessRewards commits the claim with the rewards.
        _current.SetSetRewardClaimedState(set.SetId, true, false);
        _current.Save(false);
        co_await ProcessRewards(set);
        result = true;
    }
    co_return result;
}

platform::Task<void> AlbumsCompletedStickerSetController::ProcessRewards(StickersSetRuntimeData set) {
    const StickersSetGenData& gen =
        _config.ConfigsContainer().StickersSetsGenDataContainer().GetData(set.GenId);
    std::vector<project::Rewards::RewardEntityData> rewards = _entities.ParseRewards(gen.Rewards.Rewards());
    CollectRewards(rewards, set.SetId);
    // The grant commits; this one covers a grant that refused its list, so the claim is not left
    // to a later, unrelated commit.
    _store.Save();
    co_await _popups.ShowStickersSetRewards(set.SetId, std::move(rewards));
}

void AlbumsCompletedStickerSetController::CollectRewards(
    const std::vector<project::Rewards::RewardEntityData>& rewards, std::string_view setId) {
    _albumActions.TrackColletStickersSetReward(AnalyticsKeys::Placement);
    _collector.CollectRewards(rewards, AnalyticsKeys::ResourceType,
                              std::string(AnalyticsKeys::ResourceIdPrefix) + std::string(setId), 0,
                              AnalyticsKeys::Placement);
}

}  // namespace brevok::App::Albums
