/*
 * Turns a pack's configured rows into sticker candidates in two stages: the pity roller picks
 * which rows drop, then each dropped row draws a count and asks the resolver for that many
 * stickers. Rows travel between the stages as indices into pack.Rewards. Nothing is unlocked here
 * and the album is only read. All counts come from one generator, so the order of the draws
 * affects a repeatable run.
 */
#include "albums/core/packs/AlbumsStickerPackRewardsGenerator.h"

#include <fmt/format.h>

#include "albums/core/config/AlbumGenData.h"
#include "albums/core/data/AlbumRuntimeData.h"
#include "albums/core/packs/AlbumsStickerRuntimeDataResolver.h"
#include "app/random/RandomExtensions.h"
#include "skins/boosters/PityTimerProvider.h"

namespace brevok::App::Albums {

AlbumsStickerPackRewardsGenerator::AlbumsStickerPackRewardsGenerator(
    Boosters::PityTimerProvider& pity, AlbumsStickerRuntimeDataResolver& resolver)
    : AlbumsStickerPackRewardsGenerator(pity, resolver, app::RandomExtensions::CreateGenerator()) {}

// The row index keeps two rows of the same rarity apart. Moving a row or changing its rarity gives
// it a different id, and so a different pity entry.
std::string AlbumsStickerPackRewardsGenerator::PityItemId(std::string_view packId, int rowIndex,
                                                          EStickerRarity rarity) {
    return fmt::format("{0}_{1}_{2}", packId, rowIndex, StickerRarityExtensions::MemberName(rarity));
}

StickerCandidateRewardsData AlbumsStickerPackRewardsGenerator::Generate(const AlbumRuntimeData& album,
                                                                        const StickersPackGenData& pack) {
    const std::vector<int> dropped = GenerateDroppedItems(pack);
    // The result carries the id of the pack actually rolled, which for an unconfigured id is that
    // of the fallback pack.
    return StickerCandidateRewardsData(pack.Id, FillIssuedStickerRuntimeData(album, pack, dropped));
}

std::vector<int> AlbumsStickerPackRewardsGenerator::GenerateDroppedItems(const StickersPackGenData& pack) {
    Boosters::PityOpenRequest request;
    request.PoolId = pack.Id;
    request.Items.reserve(pack.Rewards.size());
    // Each row adds exactly one item, in order, so an item's index is also its row's index.
    // Skipping a row here would make the indices returned below point at the wrong rewards.
    for (std::size_t row = 0; row < pack.Rewards.size(); ++row) {
        const RewardData& reward = pack.Rewards[row];
        request.Items.push_back({PityItemId(pack.Id, static_cast<int>(row), reward.Rarity),
                                 reward.Gacha.Weight, reward.Gacha.PityTimer});
    }
    // The configured limits are inclusive, hence the + 1: 2 to 4 becomes Range(2, 5), and a fixed
    // 3 becomes Range(3, 4).
    request.RollsCount = _random.Range(pack.RollsAmountRange.first, pack.RollsAmountRange.second + 1);

    const std::vector<std::string> ids = _pity.Open(request);
    std::vector<int> rows;
    rows.reserve(ids.size());
    for (const std::string& id : ids) {
        // The row index is part of the id, so ids are unique within the request.
        const int row = request.IndexOfId(id);
        // An id that matches no item is left out, since its index could not be used on
        // pack.Rewards.
        if (row >= 0) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::vector<StickerCandidateRewardsData::Entity>
AlbumsStickerPackRewardsGenerator::FillIssuedStickerRuntimeData(const AlbumRuntimeData& album,
                                                                const StickersPackGenData& pack,
                                                                const std::vector<int>& droppedRows) {
    std::vector<StickerCandidateRewardsData::Entity> candidates;
    // A row that dropped twice draws its count twice: rows 2, 2 with counts 3 and 1 give four
    // candidates. A count of 0 adds none.
    for (int row : droppedRows) {
        const RewardData& reward = pack.Rewards[static_cast<std::size_t>(row)];
        const int count = _random.Range(reward.Amount.first, reward.Amount.second + 1);
        for (int i = 0; i < count; ++i) {
            // Each pick gets the same unchanged album, so copies within one pack are not marked
            // here; the issue service sorts them out later.
            candidates.push_back(_resolver.ResolveStickerData(album, reward.Rarity, reward.GarantyNew));
        }
    }
    return candidates;
}

}  // namespace brevok::App::Albums
