/*
 * Turns a safe's configured rewards into a purchase or a free issue. Both paths convert the
 * rewards once, then use that same list for the grant and for the popup. TryBuy adds a check and
 * the spend in front and a save behind, and the order of those steps is what keeps stars and
 * rewards together.
 */
#include "albums/ui/stars_store/AlbumsStarsStoreRewardsManager.h"

#include <string>

#include "albums/core/analytics/AlbumActionAnalytics.h"
#include "albums/core/config/AlbumGenData.h"
#include "albums/core/config/AlbumsConfig.h"
#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/currency/AlbumStarsCurrencyProvider.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::App::Albums {

// Only references are kept, so the seven services must outlive this object.
AlbumsStarsStoreRewardsManager::AlbumsStarsStoreRewardsManager(
    project::Rewards::RewardsEntitiesProvider& entities, project::Rewards::RewardsCollector& collector,
    project::Rewards::IRewardsViewController& rewardsView, AlbumsConfigProvider& configProvider,
    AlbumActionAnalytics& analytics, AlbumStarsCurrencyProvider& stars, platform::ISettingsStore& store)
    : _entities(entities),
      _collector(collector),
      _rewardsView(rewardsView),
      _configProvider(configProvider),
      _analytics(analytics),
      _stars(stars),
      _store(store) {}

std::vector<project::Rewards::RewardEntityData> AlbumsStarsStoreRewardsManager::ConvertRewards(
    const project::Rewards::RewardsCollectionData& rewards) const {
    return _entities.ParseRewards(rewards.Rewards());
}

const SafeStyleConfig& AlbumsStarsStoreRewardsManager::GetSafeStyleConfig(const SafeData& safe) const {
    return _configProvider.GetSafeStyleConfig(safe.StyleId);
}

bool AlbumsStarsStoreRewardsManager::TryBuy(const SafeData& safe, std::string_view placement) {
    const std::vector<project::Rewards::RewardEntityData> rewards = ConvertRewards(safe.Rewards);
    // Checked before the stars are touched: a safe that cannot pay must not take them.
    std::string error;
    // One reward that cannot be granted refuses the whole safe, even if the others could be. An
    // empty list passes, and the purchase goes on to the spend.
    for (const project::Rewards::RewardEntityData& reward : rewards) {
        if (!project::Rewards::RewardsCollector::IsGrantable(reward, error)) {
            platform::Log::Error("AlbumsStarsStoreRewardsManager", "TryBuy",
                                 "safe '" + safe.Id + "': " + error + "; nothing bought");
            return false;
        }
    }
    // The last point where the purchase can be refused. The spend has to come before Grant: the
    // collector's commit then carries both, while the reverse order would commit the rewards
    // without the spent stars.
    if (!_stars.TrySpend(safe.Id, safe.Price)) {
        return false;
    }
    Grant(safe, rewards, placement);
    // The grant's commit took the spend with it; this one covers a safe with nothing to grant.
    _store.Save();
    // Shown last, after the save, so the popup presents rewards that have already been written.
    Show(safe, rewards);
    return true;
}

// No stars are spent here, and no Save follows because the grant commits by itself.
void AlbumsStarsStoreRewardsManager::Issue(const SafeData& safe, std::string_view placement) {
    const std::vector<project::Rewards::RewardEntityData> rewards = ConvertRewards(safe.Rewards);
    Grant(safe, rewards, placement);
    Show(safe, rewards);
}

void AlbumsStarsStoreRewardsManager::Grant(const SafeData& safe,
                                           const std::vector<project::Rewards::RewardEntityData>& rewards,
                                           std::string_view placement) {
    // TryBuy gets here only after the stars are spent, so a refused purchase sends no event.
    _analytics.TrackGetVault(placement);
    // A safe with id "gold" is granted under the source id "vault/gold".
    _collector.CollectRewards(rewards, SourceType, std::string(SourceIdPrefix) + safe.Id, 1, placement);
}

void AlbumsStarsStoreRewardsManager::Show(const SafeData& safe,
                                          const std::vector<project::Rewards::RewardEntityData>& rewards) {
    const SafeStyleConfig& style = GetSafeStyleConfig(safe);
    // Only these three fields come from the style; the double rewards and the localization are
    // passed with their defaults. The last argument is null, and nothing here waits for the popup
    // to close.
    project::Rewards::GiftBoxData giftBox;
    giftBox.IsEnabled = style.GiftBoxData.IsEnabled;
    giftBox.ClosedSprite = style.GiftBoxData.ClosedSprite;
    giftBox.OpenedSprite = style.GiftBoxData.OpenedSprite;
    _rewardsView.Show(rewards, giftBox, project::Rewards::DoubleRewardsData{},
                      project::Rewards::LocalizationData{}, nullptr);
}

}  // namespace brevok::App::Albums
