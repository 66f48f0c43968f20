// Rolls a sticker pack: its rows go through the pity-timer roller (pool = the pack id, items
// "{pack}_{row}_{RARITY}" with the row's weight and pity limit, shared by every opening of that pack
// id), the rolls count is drawn from the pack's range, and each dropped row yields a drawn number of
// stickers of its rarity picked from the album as it was before the pack. The roller commits its
// counters at every roll. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "albums/core/packs/StickerCandidateRewardsData.h"
#include "platform/core/Random.h"
#include "platform/di/Inject.h"

namespace brevok::Boosters {
class PityTimerProvider;
}

namespace brevok::App::Albums {

class AlbumRuntimeData;
class AlbumsStickerRuntimeDataResolver;
struct StickersPackGenData;

class AlbumsStickerPackRewardsGenerator final {
public:
    using Inject = platform::di::Inject<Boosters::PityTimerProvider&, AlbumsStickerRuntimeDataResolver&>;
    // Draws from a generator of the app's shared stream (repeatable with --seed).
    AlbumsStickerPackRewardsGenerator(Boosters::PityTimerProvider& pity,
                                      AlbumsStickerRuntimeDataResolver& resolver);
    AlbumsStickerPackRewardsGenerator(Boosters::PityTimerProvider& pity,
                                      AlbumsStickerRuntimeDataResolver& resolver, platform::Random random)
        : _pity(pity), _resolver(resolver), _random(std::move(random)) {}
    AlbumsStickerPackRewardsGenerator(const AlbumsStickerPackRewardsGenerator&) = delete;
    AlbumsStickerPackRewardsGenerator& operator=(const AlbumsStickerPackRewardsGenerator&) = delete;

    // The pity entry id of row index of the pack: "{pack}_{index}_{RARITY}".
    [[nodiscard]] static std::string PityItemId(std::string_view packId, int rowIndex, EStickerRarity rarity);

    // Rolls and picks; throws what the resolver throws (after the roller has committed).
    [[nodiscard]] StickerCandidateRewardsData Generate(const AlbumRuntimeData& album,
                                                       const StickersPackGenData& pack);
    // The dropped rows as indices into the pack's rows, in the roller's order (a row may repeat).
    [[nodiscard]] std::vector<int> GenerateDroppedItems(const StickersPackGenData& pack);
    // The candidates of the dropped rows: a drawn count per row, each picked separately.
    [[nodiscard]] std::vector<StickerCandidateRewardsData::Entity> FillIssuedStickerRuntimeData(
        const AlbumRuntimeData& album, const StickersPackGenData& pack, const std::vector<int>& droppedRows);

private:
    Boosters::PityTimerProvider& _pity;
    AlbumsStickerRuntimeDataResolver& _resolver;
    platform::Random _random;
};

}  // namespace brevok::App::Albums
