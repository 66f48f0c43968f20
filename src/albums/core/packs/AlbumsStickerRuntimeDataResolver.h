// Picks the sticker of one dropped pack row from the album: the row's rarity first, then each lower
// rarity; with GarantyNew only stickers not owned before the pack on a first pass, any sticker on a
// second. Inside a rarity, every set that holds a match is equally likely, then every match inside
// that set (two draws of the app's shared random stream). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "albums/core/data/EStickerRarity.h"
#include "albums/core/packs/StickerCandidateRewardsData.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums {

class AlbumRuntimeData;

class AlbumsStickerRuntimeDataResolver final {
public:
    using Inject = platform::di::Inject<>;
    AlbumsStickerRuntimeDataResolver() = default;
    AlbumsStickerRuntimeDataResolver(const AlbumsStickerRuntimeDataResolver&) = delete;
    AlbumsStickerRuntimeDataResolver& operator=(const AlbumsStickerRuntimeDataResolver&) = delete;

    // The picked sticker; throws std::runtime_error "Can't resolve sticker data for rarity {0} with
    // guaranteedNew {1}" when neither pass finds one.
    [[nodiscard]] StickerCandidateRewardsData::Entity ResolveStickerData(const AlbumRuntimeData& album,
                                                                         EStickerRarity rarity,
                                                                         bool garantyNew);
    // Whether ResolveStickerData can succeed for the rarity (some sticker of it or of a lower one
    // exists in the album), drawing nothing.
    [[nodiscard]] static bool CanResolve(const AlbumRuntimeData& album, EStickerRarity rarity);
    // The rarities tried for a row, highest first, NONE last; empty for a value outside the enum.
    [[nodiscard]] static std::vector<EStickerRarity> RarityOrder(EStickerRarity rarity);

private:
    bool TryResolveStickerData(const AlbumRuntimeData& album, EStickerRarity rarity, bool newOnly,
                               StickerCandidateRewardsData::Entity& out);

    // Reused between picks.
    std::vector<const StickerRuntimeData*> _setMatches;
    std::vector<StickerCandidateRewardsData::Entity> _setCandidates;
};

}  // namespace brevok::App::Albums
