/*
 * Copies the parsed album pages into the balance containers the game reads. Process runs one
 * method per page; each builds its whole list in a local vector and hands it over with SetBalance
 * as its last step, so a page refused on the way leaves its container untouched. The pages are
 * handled independently: no method reads another's result or checks an id against another page.
 * Pages whose rows carry rewards share ConvertRewards, which turns the reward cells into a
 * collection and costs a row only the rewards that fail.
 */
#include "albums/core/sheet/AlbumsSheetParsingProcessor.h"

#include <stdexcept>
#include <string>

#include "battle/rewards/RewardsSheetDataConverter.h"
#include "platform/core/Log.h"

namespace brevok::App::Albums {
namespace {

constexpr const char* Owner = "BaseAlbumsSheetParsingProcessor";

// Hands the verdict back so that a caller can log and return in one test. The method name is
// passed in because the log line should name the page's own method, not this helper.
bool IsPageValid(bool isValid, const char* method, const char* pageId) {
    if (!isValid) {
        platform::Log::Warning(Owner, method, std::string(pageId) + " sheet is not valid");
    }
    return isValid;
}

// A bad cell costs one reward, not the row: with three elements of which the second throws, the
// collection holds the first and the third, in that order. Only std::invalid_argument is caught;
// any other exception leaves through the calling Parse method before its SetBalance, so that
// container keeps its list. A row without elements gives an empty collection.
project::Rewards::RewardsCollectionData ConvertRewards(const std::vector<AlbumsRewardElement>& elements,
                                                       const char* method, const std::string& rowId) {
    project::Rewards::RewardDataList rewards;
    for (const AlbumsRewardElement& element : elements) {
        try {
            // A null result is left out with no message from here; only a throw is reported.
            if (auto reward =
                    project::Rewards::RewardsSheetDataConverter::CreateRewardData(element.rewards)) {
                rewards.push_back(std::move(reward));
            }
        } catch (const std::invalid_argument& failure) {
            platform::Log::Warning(Owner, method,
                                   "row '" + rowId + "': " + failure.what() + "; reward skipped");
        }
    }
    return project::Rewards::RewardsCollectionData(std::move(rewards));
}

}  // namespace

// Nothing is awaited, so all pages are done in one go inside the coroutine. A refused page shows
// in the log, not in the result.
platform::Task<bool> BaseAlbumsSheetParsingProcessor::TryProcess(AlbumsSheetContainer& container) {
    Process(container);
    co_return true;
}

// A page that returns early does not stop the ones after it. An exception does, and the containers
// set before it keep their new lists.
void BaseAlbumsSheetParsingProcessor::Process(const AlbumsSheetContainer& container) {
    ParseAlbums(container.album);
    ParseStickersSets(container.sticker_sets);
    ParseStickersPacks(container.sticker_packs);
    ParsePacksByWins(container.pack_by_wins);
    ParseSafes(container.safes);
    ParseDuplicates(container.duplicates);
}

void BaseAlbumsSheetParsingProcessor::ParseAlbums(const AlbumsSheet& sheet) {
    if (!IsPageValid(sheet.IsValid(), "ParseAlbums", "album")) {
        return;
    }
    std::vector<AlbumGenData> albums;
    albums.reserve(sheet.Rows.size());
    for (const AlbumsSheet::Row& row : sheet.Rows) {
        // The values are matched to AlbumGenData by position. Three neighbouring ints stand here,
        // so swapping two of them would still compile and silently mix up level, duration and set
        // count.
        albums.push_back({row.Id, row.available_from_level, row.duration_days, row.sticker_sets,
                          row.start_pack_id, row.daily_pack_id,
                          ConvertRewards(row.elements, "ParseAlbums", row.Id)});
    }
    GetAlbumConfigsContainer().AlbumsGenDataContainer().SetBalance(std::move(albums));
}

void BaseAlbumsSheetParsingProcessor::ParseStickersSets(const StickersSetsSheet& sheet) {
    if (!IsPageValid(sheet.IsValid(), "ParseStickersSets", "sticker_sets")) {
        return;
    }
    std::vector<StickersSetGenData> sets;
    sets.reserve(sheet.Rows.size());
    for (const StickersSetsSheet::Row& row : sheet.Rows) {
        const StickersSetsSheet::Counts& counts = row.stickers;
        // Each set gets an entry for all five rarities, zeros included: a row with COMMON 5 and
        // RARE 2 also yields UNCOMMON 0, EPIC 0 and LEGENDARY 0.
        sets.push_back({row.Id,
                        {{EStickerRarity::COMMON, counts.COMMON},
                         {EStickerRarity::UNCOMMON, counts.UNCOMMON},
                         {EStickerRarity::RARE, counts.RARE},
                         {EStickerRarity::EPIC, counts.EPIC},
                         {EStickerRarity::LEGENDARY, counts.LEGENDARY}},
                        ConvertRewards(row.elements, "ParseStickersSets", row.Id)});
    }
    GetAlbumConfigsContainer().StickersSetsGenDataContainer().SetBalance(std::move(sets));
}

void BaseAlbumsSheetParsingProcessor::ParseStickersPacks(const StickerPacksSheet& sheet) {
    if (!IsPageValid(sheet.IsValid(), "ParseStickersPacks", "sticker_packs")) {
        return;
    }
    std::vector<StickersPackGenData> packs;
    packs.reserve(sheet.Rows.size());
    for (const StickerPacksSheet::Row& row : sheet.Rows) {
        StickersPackGenData pack{row.Id, row.style_id, {row.rolls_count.min, row.rolls_count.max}, {}};
        for (const StickerPacksSheet::Element& element : row.elements) {
            // Drop rows keep their order, so an index into Rewards is also the element's position
            // in the page's row.
            pack.Rewards.push_back({element.reward.rarity,
                                    element.reward.garanty_new,
                                    {element.reward.amount.min, element.reward.amount.max},
                                    {element.gacha.weight, element.gacha.pity_timer}});
        }
        packs.push_back(std::move(pack));
    }
    GetAlbumConfigsContainer().StickersPacksDataContainers().SetBalance(std::move(packs));
}

// Sorts the rows by id through a table of slots. Rows with ids 2, 0, 1 become entries 0, 1, 2. Ids
// 0, 1, 3 are refused at 3, which is not below the count of 3, and 0, 1, 1 at the second 1, whose
// slot is taken.
void BaseAlbumsSheetParsingProcessor::ParsePacksByWins(const PacksByWinsSheet& sheet) {
    if (!IsPageValid(sheet.IsValid(), "ParsePacksByWins", "pack_by_wins")) {
        return;
    }
    // Entry i is the row of id i, so the ids must be exactly 0 to rows - 1: a gap or a repeat would
    // leave an entry unset, and the wins targets would cycle through rows that do not exist.
    const int count = static_cast<int>(sheet.Rows.size());
    // The slots point into sheet.Rows, which stays unchanged for the whole call; null marks an id
    // not seen yet.
    std::vector<const PacksByWinsSheet::Row*> byId(sheet.Rows.size(), nullptr);
    for (const PacksByWinsSheet::Row& row : sheet.Rows) {
        // The range tests must come before the lookup: an id of -1, the field's default, would
        // turn into a huge index once cast to std::size_t.
        if (row.Id < 0 || row.Id >= count || byId[static_cast<std::size_t>(row.Id)] != nullptr) {
            platform::Log::Error(
                Owner, "ParsePacksByWins",
                "pack_by_wins ids must be 0 to " + std::to_string(count - 1) + " once each; id " +
                    std::to_string(row.Id) +
                    " breaks that, the page is refused and the wins config keeps its entries");
            return;
        }
        // One bad row refuses the page instead of being skipped, since leaving it out would open a
        // gap in the ids.
        if (row.wins < 1) {
            platform::Log::Error(Owner, "ParsePacksByWins",
                                 "pack_by_wins id " + std::to_string(row.Id) + " needs " +
                                     std::to_string(row.wins) +
                                     " wins, below 1; the page is refused and the wins config keeps "
                                     "its entries");
            return;
        }
        byId[static_cast<std::size_t>(row.Id)] = &row;
    }
    std::vector<StickersPacksByLevelWinsConfig::EntryData> entries;
    entries.reserve(byId.size());
    // No null check is needed: as many rows as slots, all in range and none repeated, fill every
    // slot.
    for (const PacksByWinsSheet::Row* row : byId) {
        entries.push_back({row->wins, row->pack_id});
    }
    GetAlbumConfigsContainer().StickersPacksByLevelWinsConfig().SetBalance(std::move(entries));
}

void BaseAlbumsSheetParsingProcessor::ParseSafes(const SafesSheet& sheet) {
    if (!IsPageValid(sheet.IsValid(), "ParseSafes", "safes")) {
        return;
    }
    std::vector<SafeData> safes;
    safes.reserve(sheet.Rows.size());
    for (const SafesSheet::Row& row : sheet.Rows) {
        // The row id is also passed to ConvertRewards, so that a skipped reward can be traced to
        // its safe in the log.
        safes.push_back(
            {row.Id, row.visual_id, row.price, ConvertRewards(row.elements, "ParseSafes", row.Id)});
    }
    GetAlbumConfigsContainer().SafesDataContainer().SetBalance(std::move(safes));
}

void BaseAlbumsSheetParsingProcessor::ParseDuplicates(const DuplicatesSheet& sheet) {
    if (!IsPageValid(sheet.IsValid(), "ParseDuplicates", "duplicates")) {
        return;
    }
    std::vector<StickersDuplicatesConfig::EntryData> entries;
    entries.reserve(sheet.Rows.size());
    for (const DuplicatesSheet::Row& row : sheet.Rows) {
        // NONE is the field's default, so a row whose id was never set ends here too. Unlike in
        // pack_by_wins, one such row is dropped alone, because entries are keyed by rarity and not
        // by position.
        if (row.Id == EStickerRarity::NONE) {
            platform::Log::Warning(Owner, "ParseDuplicates", "a row names no rarity; skipped");
            continue;
        }
        entries.push_back({row.Id, row.stars});
    }
    // Nothing to fall back on would leave every duplicate without a price.
    if (entries.empty()) {
        platform::Log::Error(
            Owner, "ParseDuplicates",
            "no duplicates row names a rarity; the page is refused and the config keeps its entries");
        return;
    }
    GetAlbumConfigsContainer().StickersDuplicatesConfig().SetBalance(std::move(entries));
}

}  // namespace brevok::App::Albums
