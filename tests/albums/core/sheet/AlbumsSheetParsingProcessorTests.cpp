/*
 * Runs the albums CSV pages through the sheet container and the parsing processor and checks the
 * balance that lands in AlbumConfigsContainer. The shipped pages serve as the base: one test uses
 * them directly and compares them with the shipped configs, the others copy them to a temporary
 * folder and replace single pages. A page that would break its config is refused as a whole,
 * leaving the container's earlier list in place while the other pages still apply. Tests of a
 * refusal therefore start from a filled container, and tests of conversion from an empty one.
 */
#include "albums/core/sheet/AlbumsSheetParsingProcessor.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "BrevokSourceDir.h"
#include "albums/core/AlbumsModelInstaller.h"
#include "app/balance/EngineSheetLogger.h"
#include "support/LogCapture.h"
#include "support/TaskValue.h"
#include "support/TempFolder.h"

namespace {

using namespace brevok::App::Albums;

const std::filesystem::path ShippedPages = BREVOK_SOURCE_DIR "/assets/balance/albums";

// The shipped pages copied to a folder, with some replaced.
class SheetFolder {
public:
    // Works on copies so that Write never touches the source tree. The folder is expected to hold
    // plain files only, as copy_file throws on a subdirectory.
    SheetFolder() {
        for (const auto& entry : std::filesystem::directory_iterator(ShippedPages)) {
            std::filesystem::copy_file(entry.path(), _folder.Path() / entry.path().filename());
        }
    }
    void Write(const std::string& page, const std::string& text) const {
        // Truncating replaces the copied page completely, and binary mode keeps the line ends as
        // given. The stream is a temporary, so the file is closed before anything reads it.
        std::ofstream(_folder.Path() / (page + ".csv"), std::ios::binary | std::ios::trunc) << text;
    }
    [[nodiscard]] const std::filesystem::path& Path() const { return _folder.Path(); }

private:
    testing_support::TempFolder _folder;
};

// Takes the container from the caller because its earlier content matters: a refused page leaves
// that content as it was.
void Process(const std::filesystem::path& folder, AlbumConfigsContainer& container) {
    Quenby::BalanceSheets::EngineSheetLogger logger;
    AlbumsSheetContainer sheet(logger);
    // The invariant culture keeps number parsing independent of the machine's locale.
    sheet.Fill(folder, platform::NumberCulture::Invariant());
    AlbumsCsvSheetParsingProcessor processor(container);
    // True is expected even when a page is refused, since the refusal tests come through here too.
    // A refusal shows in the log and in the unchanged list, not in this result.
    EXPECT_TRUE(testing_support::ValueOf(processor.TryProcess(sheet)));
}

// Loads a new container on each call, so one can be changed by a test while another serves as the
// reference.
AlbumConfigsContainer Shipped() {
    return AlbumsModelInstaller::LoadConfigsContainer(BREVOK_SOURCE_DIR "/assets");
}

// Gives the counts in their stored order without the rarities, so a row can be compared with a
// short list.
std::vector<int> Counts(const StickersSetGenData& row) {
    std::vector<int> counts;
    for (const StickersData& entry : row.Stickers) {
        counts.push_back(entry.StickersCount);
    }
    return counts;
}

// The rewards are held through pointers, so the comparison is left to Equals instead of comparing
// the two lists directly.
bool SameRewards(const project::Rewards::RewardsCollectionData& a,
                 const project::Rewards::RewardsCollectionData& b) {
    return a.Equals(b.Rewards());
}

TEST(AlbumsSheet, ShippedPagesGiveTheSameBalanceAsTheShippedConfigs) {
    testing_support::LogCapture log;
    const AlbumConfigsContainer asset = Shipped();
    AlbumConfigsContainer container;

    Process(ShippedPages, container);

    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    const auto& albums = container.AlbumsGenDataContainer().Albums();
    // Has to stop the test on a mismatch, because the loop uses the same index in both lists.
    ASSERT_EQ(albums.size(), asset.AlbumsGenDataContainer().Albums().size());
    for (std::size_t i = 0; i < albums.size(); ++i) {
        const AlbumGenData& a = albums[i];
        const AlbumGenData& b = asset.AlbumsGenDataContainer().Albums()[i];
        // Tying the fields compares a whole row at once; the rewards need their own check through
        // SameRewards.
        EXPECT_EQ(std::tie(a.Id, a.AvailableFromLevel, a.DurationInDays, a.StickerSetsCount,
                           a.StartStickersPackId, a.DailyStickersPackId),
                  std::tie(b.Id, b.AvailableFromLevel, b.DurationInDays, b.StickerSetsCount,
                           b.StartStickersPackId, b.DailyStickersPackId));
        EXPECT_TRUE(SameRewards(a.Rewards, b.Rewards)) << a.Id;
    }
    const auto& sets = container.StickersSetsGenDataContainer().StickersSets();
    ASSERT_EQ(sets.size(), asset.StickersSetsGenDataContainer().StickersSets().size());
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const StickersSetGenData& b = asset.StickersSetsGenDataContainer().StickersSets()[i];
        EXPECT_EQ(sets[i].Id, b.Id);
        EXPECT_EQ(sets[i].Stickers, b.Stickers) << sets[i].Id;
        EXPECT_TRUE(SameRewards(sets[i].Rewards, b.Rewards)) << sets[i].Id;
    }
    EXPECT_EQ(container.StickersPacksDataContainers().Packs(), asset.StickersPacksDataContainers().Packs());
    EXPECT_EQ(container.StickersPacksByLevelWinsConfig().Entries(),
              asset.StickersPacksByLevelWinsConfig().Entries());
    const auto& safes = container.SafesDataContainer().Safes();
    ASSERT_EQ(safes.size(), asset.SafesDataContainer().Safes().size());
    for (std::size_t i = 0; i < safes.size(); ++i) {
        const SafeData& b = asset.SafesDataContainer().Safes()[i];
        EXPECT_EQ(std::tie(safes[i].Id, safes[i].StyleId, safes[i].Price),
                  std::tie(b.Id, b.StyleId, b.Price));
        EXPECT_TRUE(SameRewards(safes[i].Rewards, b.Rewards)) << b.Id;
    }
    EXPECT_EQ(container.StickersDuplicatesConfig().Entries(), asset.StickersDuplicatesConfig().Entries());
}

TEST(AlbumsSheet, RowsConvertInOrderWithMissingRarityCountsAsZero) {
    SheetFolder folder;
    // Row 1 fills only COMMON with 6 and RARE with 2, and its blank cells must become 0 entries,
    // not be left out. Row 2 has all the counts but blank reward cells.
    folder.Write("sticker_sets",
                 "id,stickers.COMMON,stickers.UNCOMMON,stickers.RARE,stickers.EPIC,stickers.LEGENDARY,"
                 "elements[0].rewards.type,elements[0].rewards.id,elements[0].rewards.amount\n"
                 "1,6,,2,,,CURRENCY,Soft,100\n2,1,1,1,1,1,,,\n");
    // One pack with two numbered element groups, each of which becomes one entry of the pack.
    folder.Write("sticker_packs",
                 "id,style_id,rolls_count.min,rolls_count.max,elements[0].reward.rarity,elements[0].reward."
                 "garanty_new,"
                 "elements[0].reward.amount.min,elements[0].reward.amount.max,elements[0].gacha.weight,"
                 "elements[0].gacha.pity_timer,elements[1].reward.rarity,elements[1].reward.garanty_new,"
                 "elements[1].reward.amount.min,elements[1].reward.amount.max,elements[1].gacha.weight,"
                 "elements[1].gacha.pity_timer\n"
                 "P,blue,2,3,COMMON,false,1,2,80,0,RARE,true,1,1,20,5\n");
    AlbumConfigsContainer container;

    Process(folder.Path(), container);

    const auto& sets = container.StickersSetsGenDataContainer().StickersSets();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(Counts(sets[0]), (std::vector<int>{6, 0, 2, 0, 0}));
    // Index 2 is RARE only because the empty UNCOMMON cell before it kept its place.
    EXPECT_EQ(sets[0].Stickers[2].Rarity, EStickerRarity::RARE);
    EXPECT_EQ(sets[0].Rewards.Rewards().size(), 1u);
    EXPECT_EQ(sets[1].Id, "2");
    // Read against the row above: 2 to 3 rolls, then COMMON with amount 1 to 2, weight 80 and pity
    // timer 0, then RARE as guaranteed new with amount 1, weight 20 and pity timer 5.
    const std::vector<StickersPackGenData> expected = {
        {"P",
         "blue",
         {2, 3},
         {{EStickerRarity::COMMON, false, {1, 2}, {80, 0}}, {EStickerRarity::RARE, true, {1, 1}, {20, 5}}}}};
    EXPECT_EQ(container.StickersPacksDataContainers().Packs(), expected);
}

TEST(AlbumsSheet, PackByWinsEntriesFollowTheIdsNotTheLines) {
    SheetFolder folder;
    // The lines come as ids 1, 0, 2, while the list must come out as 0, 1, 2, that is as targets
    // 3, 5, 8. The order matters because progress refers to an entry by its index.
    folder.Write("pack_by_wins", "id,wins,pack_id\n1,5,second\n0,3,first\n2,8,third\n");
    AlbumConfigsContainer container;

    Process(folder.Path(), container);

    EXPECT_EQ(
        container.StickersPacksByLevelWinsConfig().Entries(),
        (std::vector<StickersPacksByLevelWinsConfig::EntryData>{{3, "first"}, {5, "second"}, {8, "third"}}));
}

TEST(AlbumsSheet, PagesThatWouldBreakTheirConfigAreRefusedAndTheAssetsListStays) {
    struct Case {
        const char* name;
        const char* page;
        const char* text;
        const char* logged;
    };
    // Ids must start at 0 and not repeat, and a target needs at least one win. The remaining rows
    // are pages with a header but no data, one for each page type.
    const std::vector<Case> cases = {
        {"wins ids from 1", "pack_by_wins", "id,wins,pack_id\n1,3,a\n2,5,b\n",
         "ParsePacksByWins: pack_by_wins ids"},
        {"a wins id twice", "pack_by_wins", "id,wins,pack_id\n0,3,a\n0,5,b\n",
         "ParsePacksByWins: pack_by_wins ids"},
        {"a target of no wins", "pack_by_wins", "id,wins,pack_id\n0,3,a\n1,0,b\n",
         "ParsePacksByWins: pack_by_wins id 1 needs 0 wins"},
        {"no wins rows", "pack_by_wins", "id,wins,pack_id\n",
         "BaseAlbumsSheetParsingProcessor->ParsePacksByWins: pack_by_wins sheet is not valid"},
        {"no album rows", "album",
         "id,available_from_level,duration_days,sticker_sets,start_pack_id,daily_pack_id\n",
         "BaseAlbumsSheetParsingProcessor->ParseAlbums: album sheet is not valid"},
        {"no set rows", "sticker_sets", "id,stickers.COMMON\n",
         "BaseAlbumsSheetParsingProcessor->ParseStickersSets: sticker_sets sheet is not valid"},
        {"no pack rows", "sticker_packs", "id,style_id\n",
         "BaseAlbumsSheetParsingProcessor->ParseStickersPacks: sticker_packs sheet is not valid"},
        {"no safe rows", "safes", "id,visual_id,price\n",
         "BaseAlbumsSheetParsingProcessor->ParseSafes: safes sheet is not valid"},
        {"no duplicates rows", "duplicates", "id,stars\n",
         "BaseAlbumsSheetParsingProcessor->ParseDuplicates: duplicates sheet is not valid"},
    };
    // Kept unchanged as the reference, while each case processes its own copy.
    const AlbumConfigsContainer asset = Shipped();
    for (const Case& c : cases) {
        SheetFolder folder;
        // This valid album page shows that the rest of the sheet is still applied when another
        // page is refused.
        folder.Write("album",
                     "id,available_from_level,duration_days,sticker_sets,start_pack_id,daily_pack_id\n"
                     "sheet_album,3,14,5,start,daily\n");
        // Written second on purpose: in the "album" case it replaces the valid page above with the
        // empty one.
        folder.Write(c.page, c.text);
        AlbumConfigsContainer container = Shipped();
        testing_support::LogCapture log;

        Process(folder.Path(), container);

        // Warnings and errors are added up, so a case may log at either level, but it must log
        // exactly once.
        EXPECT_EQ(
            log.Count(platform::LogLevel::Warning, c.logged) + log.Count(platform::LogLevel::Error, c.logged),
            1)
            << c.name;
        // All the lists are compared in every case. Pages that were not replaced are the shipped
        // ones, so they give the same values whether applied or kept.
        EXPECT_EQ(container.StickersPacksByLevelWinsConfig().Entries(),
                  asset.StickersPacksByLevelWinsConfig().Entries())
            << c.name;
        EXPECT_EQ(container.StickersSetsGenDataContainer().StickersSets().size(),
                  asset.StickersSetsGenDataContainer().StickersSets().size())
            << c.name;
        EXPECT_EQ(container.StickersPacksDataContainers().Packs(),
                  asset.StickersPacksDataContainers().Packs())
            << c.name;
        EXPECT_EQ(container.SafesDataContainer().Safes().size(), asset.SafesDataContainer().Safes().size())
            << c.name;
        EXPECT_EQ(container.StickersDuplicatesConfig().Entries(), asset.StickersDuplicatesConfig().Entries())
            << c.name;
        // The other pages still apply.
        const std::string albumId = container.AlbumsGenDataContainer().DefaultAlbumGenData().Id;
        // With the album page refused the shipped id "1" stays; in the other cases the id comes
        // from the page written above.
        EXPECT_EQ(albumId, std::string(c.page) == "album" ? "1" : "sheet_album") << c.name;
    }
}

TEST(AlbumsSheet, RewardTheConverterCannotGiveIsDroppedAndTheOthersKeepTheirOrder) {
    SheetFolder folder;
    // The unsupported SKIN reward sits between two supported ones, so both the drop and the order
    // of what remains can be seen.
    folder.Write(
        "album",
        "id,available_from_level,duration_days,sticker_sets,start_pack_id,daily_pack_id,"
        "elements[0].rewards.type,elements[0].rewards.id,elements[0].rewards.amount,"
        "elements[1].rewards.type,elements[1].rewards.id,elements[1].rewards.amount,"
        "elements[2].rewards.type,elements[2].rewards.id,elements[2].rewards.amount\n"
        "1,7,28,6,albums_start,albums_daily,CURRENCY,Hard,10,SKIN,knight,1,STICKERS_PACK,albums_rare,2\n");
    AlbumConfigsContainer container;
    testing_support::LogCapture log;

    Process(folder.Path(), container);

    const auto& rewards = container.AlbumsGenDataContainer().DefaultAlbumGenData().Rewards.Rewards();
    // Stops here on a wrong size, since the next lines index the list. The third reward moves up
    // to index 1 once SKIN is gone.
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->RewardId(), "Hard");
    EXPECT_EQ(rewards[1]->RewardId(), "albums_rare");
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "Unsupported reward type 'SKIN' for reward id 'knight'"),
              1);
}

TEST(AlbumsSheet, DuplicatesPageNamingNoRarityIsRefused) {
    SheetFolder folder;
    // The page has a data row, so it is not refused for being empty but for NONE, which is not
    // accepted as a rarity here.
    folder.Write("duplicates", "id,stars\nNONE,4\n");
    AlbumConfigsContainer container = Shipped();
    testing_support::LogCapture log;

    Process(folder.Path(), container);

    // Compared with a fresh load, as the container itself went through processing.
    EXPECT_EQ(container.StickersDuplicatesConfig().Entries(), Shipped().StickersDuplicatesConfig().Entries());
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "ParseDuplicates"), 1);
}

}  // namespace
