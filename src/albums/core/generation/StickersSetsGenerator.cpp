/*
 * Pairs set configs with generation rows to make an album's sets. CreateRuntimeData finds the
 * first config with GetFirstSetIndex, walks both lists side by side and passes each pair to
 * CreateStickersSetRuntimeData, which has CreateStickersRuntimeData fill in the stickers. Nothing
 * is kept between calls; the lists are read from the config provider each time.
 */
#include "albums/core/generation/StickersSetsGenerator.h"

#include <cstdint>

#include "albums/core/config/AlbumsConfigProvider.h"
#include "platform/core/Log.h"

namespace brevok::App::Albums {

int StickersSetsGenerator::GetFirstSetIndex(int albumNumber, int setsCount) {
    if (setsCount <= 0) {
        return 0;
    }
    // Wraps like 32-bit integers do, so huge album numbers still give a fixed rotation.
    const auto doubled = static_cast<std::int32_t>(static_cast<std::uint32_t>(albumNumber) * 2u);
    // The remainder takes the sign of doubled, so a wrapped number can give a negative index.
    // Album 3 of 5 configs gives 6 % 5 = 1; album 1073741824 doubles to -2147483648, whose
    // remainder -3 becomes 2.
    const int index = doubled % setsCount;
    return index < 0 ? index + setsCount : index;
}

std::vector<StickersSetRuntimeData> StickersSetsGenerator::CreateRuntimeData(int albumNumber,
                                                                             int albumSetsCount) const {
    std::vector<StickersSetRuntimeData> sets;
    if (albumSetsCount <= 0) {
        return sets;
    }
    const std::vector<StickersSetConfig>& configs = _configProvider.GetStickersSetConfigs();
    const std::vector<StickersSetGenData>& rows =
        _configProvider.ConfigsContainer().StickersSetsGenDataContainer().StickersSets();
    // Returning here also keeps the remainders below from dividing by zero.
    if (configs.empty() || rows.empty()) {
        platform::Log::Error("StickersSetsGenerator", "CreateRuntimeData",
                             "an album of " + std::to_string(albumSetsCount) + " sets needs set configs (" +
                                 std::to_string(configs.size()) + ") and set rows (" +
                                 std::to_string(rows.size()) + ")");
        return sets;
    }
    const int configsCount = static_cast<int>(configs.size());
    const int rowsCount = static_cast<int>(rows.size());
    const int first = GetFirstSetIndex(albumNumber, configsCount);
    sets.reserve(static_cast<std::size_t>(albumSetsCount));
    for (int i = 0; i < albumSetsCount; ++i) {
        // Album 4 with 10 configs starts at 8, so three sets take configs 8, 9 and 0, and with 2
        // rows they take rows 0, 1 and 0. An album of more sets than configs repeats configs.
        const StickersSetConfig& config = configs[static_cast<std::size_t>((first + i) % configsCount)];
        const StickersSetGenData& row = rows[static_cast<std::size_t>(i % rowsCount)];
        sets.push_back(CreateStickersSetRuntimeData(config, row));
    }
    return sets;
}

StickersSetRuntimeData StickersSetsGenerator::CreateStickersSetRuntimeData(const StickersSetConfig& setConfig,
                                                                           const StickersSetGenData& genRow) {
    return StickersSetRuntimeData(setConfig.Id(), genRow.Id, CreateStickersRuntimeData(setConfig, genRow),
                                  false);
}

std::vector<StickerRuntimeData> StickersSetsGenerator::CreateStickersRuntimeData(
    const StickersSetConfig& setConfig, const StickersSetGenData& genRow) {
    const std::vector<StickerConfig>& stickerConfigs = setConfig.StickerConfigs();
    std::vector<StickerRuntimeData> stickers;
    std::size_t cursor = 0;
    for (const StickersData& entry : genRow.Stickers) {
        // The cursor runs on across entries: counts 2 and 3 over 4 stickers give the first two the
        // first rarity and the other two the second, and the fifth place is dropped.
        for (int n = 0; n < entry.StickersCount && cursor < stickerConfigs.size(); ++n, ++cursor) {
            stickers.push_back({setConfig.Id(), stickerConfigs[cursor].Id(), entry.Rarity, false, false});
        }
    }
    return stickers;
}

}  // namespace brevok::App::Albums
