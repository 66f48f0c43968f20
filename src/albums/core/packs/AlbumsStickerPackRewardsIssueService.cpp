/*
 * Checks whether a pack can be issued, then rolls it, marks duplicates, unlocks the stickers,
 * reports them and pays stars for the duplicates. CanIssue is meant to run before Issue, because
 * rolling already advances the pity counters. Candidates are picked from the album passed in,
 * while unlocking changes the current album held by the runtime data controller. The unlocked
 * stickers are written without a commit, which is left to the caller.
 */
#include "albums/core/packs/AlbumsStickerPackRewardsIssueService.h"

#include <fmt/format.h>

#include <set>

#include "albums/core/analytics/AlbumActionAnalytics.h"
#include "albums/core/analytics/AlbumsAnalyticsService.h"
#include "albums/core/analytics/AlbumsItemReceiveAnalytics.h"
#include "albums/core/analytics/StickerActionAnalytics.h"
#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/currency/AlbumStarsCurrencyProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/packs/AlbumsStickerPackRewardsGenerator.h"
#include "albums/core/packs/AlbumsStickerRuntimeDataResolver.h"

namespace brevok::App::Albums {

// Changes nothing but error, which is filled only when the answer is false. Each row is checked,
// because any of them may drop.
bool AlbumsStickerPackRewardsIssueService::CanIssue(const AlbumRuntimeData& album, std::string_view packId,
                                                    std::string& error) const {
    const StickersPacksGenDataContainer& packs = _config.ConfigsContainer().StickersPacksDataContainers();
    // Has to come first: the fallback below calls back(), which needs at least one pack.
    if (packs.Packs().empty()) {
        error = "no sticker pack is configured";
        return false;
    }
    // An id that is not configured rolls the last pack; GetData warns about it when it is rolled.
    const StickersPackGenData& pack = packs.HasData(packId) ? packs.GetData(packId) : packs.Packs().back();
    // Equal limits pass and mean a fixed number. Reversed ones, such as 3 to 2, would ask the
    // generator for Range(3, 3), which holds no number.
    if (pack.RollsAmountRange.first > pack.RollsAmountRange.second) {
        error = fmt::format("pack {} draws its rolls from {} to {}", pack.Id, pack.RollsAmountRange.first,
                            pack.RollsAmountRange.second);
        return false;
    }
    for (std::size_t row = 0; row < pack.Rewards.size(); ++row) {
        const RewardData& reward = pack.Rewards[row];
        if (reward.Amount.first > reward.Amount.second) {
            error = fmt::format("pack {} row {} draws its stickers from {} to {}", pack.Id, row,
                                reward.Amount.first, reward.Amount.second);
            return false;
        }
        // Uses the same album the roll will pick from, so a row with nothing to give is found
        // before the pity counters move.
        if (!AlbumsStickerRuntimeDataResolver::CanResolve(album, reward.Rarity)) {
            error =
                fmt::format("pack {} row {} ({}) has no sticker of its rarity or a lower one in album {}",
                            pack.Id, row, StickerRarityExtensions::MemberName(reward.Rarity), album.Number);
            return false;
        }
    }
    return true;
}

// The order matters: duplicates are judged against the album as it was before the pack, so the
// marks and star amounts are fixed before UnlockStickers changes the current album.
StickersIssueRewardsData AlbumsStickerPackRewardsIssueService::Issue(const AlbumRuntimeData& album,
                                                                     std::string_view packId,
                                                                     std::string_view placement) {
    const StickerCandidateRewardsData candidates = RollStickerPackRewards(album, packId);
    StickersIssueRewardsData rewards = BuildRewardsWithIssueData(candidates);
    UnlockStickers(rewards, packId, placement);

    std::vector<AlbumsAnalyticsService::FoundSticker> found;
    found.reserve(rewards.Rewards.size());
    for (const StickersIssueRewardsData::Entity& entity : rewards.Rewards) {
        // StickerData is a copy from before unlocking, so the two flags tell three cases apart: a
        // new sticker has both false, one owned earlier has both true, and a spare copy within
        // this pack is a duplicate that is not unlocked.
        found.push_back(
            {entity.SetId, entity.StickerData.Rarity, entity.IsDuplicate, entity.StickerData.IsUnlocked});
    }
    _analytics.TrackStickerFoundAnalytics(found);

    EarnDuplicateStars(rewards);
    return rewards;
}

StickerCandidateRewardsData AlbumsStickerPackRewardsIssueService::RollStickerPackRewards(
    const AlbumRuntimeData& album, std::string_view packId) {
    const StickersPackGenData& pack =
        _config.ConfigsContainer().StickersPacksDataContainers().GetData(packId);
    return _generator.Generate(album, pack);
}

// Gives each candidate its duplicate mark and star amount, at the same index, so the rewards keep
// the order in which the stickers were picked.
StickersIssueRewardsData AlbumsStickerPackRewardsIssueService::BuildRewardsWithIssueData(
    const StickerCandidateRewardsData& candidates) const {
    const StickersDuplicatesConfig& duplicates = _config.ConfigsContainer().StickersDuplicatesConfig();
    std::vector<StickersIssueRewardsData::Entity> rewards(candidates.Candidates.size());
    // Holds the stickers already counted as new in this pack. The set id is part of the key, so
    // equal sticker ids in two sets count as different stickers.
    std::set<std::string, std::less<>> newKeys;
    // From the last: of several copies of a sticker the player did not own, the last one is new.
    for (std::size_t index = candidates.Candidates.size(); index-- > 0;) {
        const StickerCandidateRewardsData::Entity& candidate = candidates.Candidates[index];
        bool isDuplicate = candidate.StickerData.IsUnlocked;
        if (!isDuplicate) {
            isDuplicate = !newKeys.insert(candidate.SetId + ":" + candidate.StickerData.Id).second;
        }
        StickersIssueRewardsData::Entity& entity = rewards[index];
        entity.SetId = candidate.SetId;
        entity.StickerData = candidate.StickerData;
        entity.IsDuplicate = isDuplicate;
        // Stars are set per copy by rarity: a sticker owned before and drawn twice brings the
        // amount two times.
        entity.DuplicateStarsAmount =
            isDuplicate ? duplicates.GetEntry(candidate.StickerData.Rarity).Amount : 0;
    }
    return StickersIssueRewardsData(candidates.PackId, std::move(rewards));
}

// Unlocks every entry, duplicates included, and reports each one. packId is the id as it was
// queued, which may differ from the rolled pack's id kept in rewards.
void AlbumsStickerPackRewardsIssueService::UnlockStickers(const StickersIssueRewardsData& rewards,
                                                          std::string_view packId,
                                                          std::string_view placement) {
    // Read once, since unlocking changes how many stickers are open, not how many the album has.
    const int albumSize = _current.CurrentRuntimeData().StickersCount();
    for (const StickersIssueRewardsData::Entity& entity : rewards.Rewards) {
        const StickerRuntimeData& sticker = entity.StickerData;
        _current.SetStickerUnlockedState(entity.SetId, sticker.Id, true, false);

        // Read again after each unlock so that the reported progress includes this sticker: from
        // 10 unlocked, two new stickers report 11 and then 12. The set pointer below points into
        // this local album and must not outlive it.
        const AlbumRuntimeData album = _current.CurrentRuntimeData();
        const StickersSetRuntimeData* set = album.FindSetData(entity.SetId);
        // A set that is not found reports 0 of 0 instead of stopping the rest of the pack.
        const int setUnlocked = set != nullptr ? set->UnlockedStickersCount() : 0;
        const int setTotal = set != nullptr ? set->StickersCount() : 0;

        _itemReceive.TrackStickerReceived(sticker.Id, sticker.Rarity, packId, 1);
        _albumActions.TrackGetSticker(placement, sticker.Rarity);
        _stickerActions.TrackGet(sticker.Rarity, !entity.IsDuplicate, album.UnlockedStickersCount(),
                                 albumSize, entity.SetId, setUnlocked, setTotal, packId);
    }
    // Set only: the caller commits the album with the stars and the queue.
    _current.Save(false);
}

// Makes one Earn call per duplicate, keyed by rarity, rather than one sum: duplicates worth 5 and
// 10 give two entries. New stickers earn nothing.
void AlbumsStickerPackRewardsIssueService::EarnDuplicateStars(const StickersIssueRewardsData& rewards) {
    for (const StickersIssueRewardsData::Entity& entity : rewards.Rewards) {
        if (entity.IsDuplicate) {
            _stars.Earn(StickerRarityExtensions::ToAnalyticsKey(entity.StickerData.Rarity),
                        entity.DuplicateStarsAmount);
        }
    }
}

}  // namespace brevok::App::Albums
