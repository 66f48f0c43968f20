// Chooses and fills the sets of an album from its number alone: the window of S consecutive set
// configs starting at (number x 2) mod C (wrapping round the catalogue), the i-th set taking the
// i-th set generation row (mod R), and each set's stickers given rarities in config order by the
// row's counts. The same configuration and number always give the same sets.
#pragma once

#include <vector>

#include "albums/core/data/StickersSetRuntimeData.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums {

class AlbumsConfigProvider;
struct StickersSetConfig;
struct StickersSetGenData;

class StickersSetsGenerator final {
public:
    using Inject = platform::di::Inject<const AlbumsConfigProvider&>;
    explicit StickersSetsGenerator(const AlbumsConfigProvider& configProvider)
        : _configProvider(configProvider) {}
    StickersSetsGenerator(const StickersSetsGenerator&) = delete;
    StickersSetsGenerator& operator=(const StickersSetsGenerator&) = delete;

    // albumSetsCount sets for album albumNumber; empty for a count of 0 or less, and (logged as an
    // error) when there are no set configs or no set rows.
    [[nodiscard]] std::vector<StickersSetRuntimeData> CreateRuntimeData(int albumNumber,
                                                                        int albumSetsCount) const;
    // (albumNumber x 2) mod setsCount in 32-bit integers; 0 for a setsCount of 0 or less.
    [[nodiscard]] static int GetFirstSetIndex(int albumNumber, int setsCount);
    [[nodiscard]] static StickersSetRuntimeData CreateStickersSetRuntimeData(
        const StickersSetConfig& setConfig, const StickersSetGenData& genRow);
    // The first COMMON-count sticker configs common, the next UNCOMMON-count uncommon and so on, while
    // sticker configs last; configs past the counts are left out.
    [[nodiscard]] static std::vector<StickerRuntimeData> CreateStickersRuntimeData(
        const StickersSetConfig& setConfig, const StickersSetGenData& genRow);

private:
    const AlbumsConfigProvider& _configProvider;
};

}  // namespace brevok::App::Albums
