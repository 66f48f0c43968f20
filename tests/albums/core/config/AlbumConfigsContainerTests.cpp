/*
 * Checks album configuration from two sides: the shipped asset files must load without a complaint
 * and refer only to ids that exist, and hand-built data shows what a lookup does when an id is
 * unknown or a list is empty. Container lookups answer with a fallback record and a log line,
 * whereas the set and sticker lookups of AlbumsConfigProvider throw. Where log text is checked,
 * the LogCapture must be alive before the calls whose messages count.
 */
#include "albums/core/config/AlbumConfigsContainer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "BrevokSourceDir.h"
#include "albums/core/AlbumsModelInstaller.h"
#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/support/AlbumsCoreRig.h"
#include "support/LogCapture.h"

namespace {

using namespace albums_testing;
using namespace brevok::App::Albums;

TEST(AlbumConfigsContainer, ShippedConfigsLoadWithoutWarningsAndEveryIdTheyUseExists) {
    testing_support::LogCapture log;

    // Both loads read the real assets directory, so an edit to a shipped asset can fail this test
    // without any code change.
    const AlbumsConfig config = AlbumsModelInstaller::LoadConfig(BREVOK_SOURCE_DIR "/assets");
    const AlbumConfigsContainer container =
        AlbumsModelInstaller::LoadConfigsContainer(BREVOK_SOURCE_DIR "/assets");

    // The streamed front() is evaluated only when the expectation fails, which means the list has
    // an element, so it is not called on an empty list.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    const AlbumGenData& album = container.AlbumsGenDataContainer().DefaultAlbumGenData();
    EXPECT_GT(album.DurationInDays, 0);
    // An upper bound only: an album may use fewer sets than are configured, but not more.
    EXPECT_LE(album.StickerSetsCount, static_cast<int>(config.StickersSets().size()));
    const StickersPacksGenDataContainer& packs = container.StickersPacksDataContainers();
    EXPECT_TRUE(packs.HasData(album.StartStickersPackId));
    EXPECT_TRUE(packs.HasData(album.DailyStickersPackId));
    // Packs come from the balance container and their styles from AlbumsConfig, so a pack added to
    // one without its style in the other is caught here.
    for (const StickersPackGenData& pack : packs.Packs()) {
        EXPECT_TRUE(config.StickersPackStyles().ContainsConfig(pack.StyleId)) << pack.Id;
        EXPECT_FALSE(pack.Rewards.empty()) << pack.Id;
    }
    for (const auto& entry : container.StickersPacksByLevelWinsConfig().Entries()) {
        EXPECT_TRUE(packs.HasData(entry.RewardPackId)) << entry.RewardPackId;
    }
    for (const SafeData& safe : container.SafesDataContainer().Safes()) {
        EXPECT_TRUE(config.SafesStyles().ContainsConfig(safe.StyleId)) << safe.Id;
    }
    // GetEntry answers a missing rarity with some other entry, so comparing the returned Rarity
    // with the requested one is what reveals a missing row.
    for (const EStickerRarity rarity : StickerRarities) {
        EXPECT_EQ(container.StickersDuplicatesConfig().GetEntry(rarity).Rarity, rarity);
    }
    // Checked a second time because the lookups above can log fallback warnings of their own,
    // after the first check has passed.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
}

TEST(AlbumConfigsContainer, LookupsOfUnknownIdsFallBackWithAWarning) {
    AlbumConfigsContainer container = MakeContainer(4, 3, {2});
    // Two rows in each list make it visible which one serves as the fallback.
    container.StickersPacksDataContainers().SetBalance(
        {{"first", "style", {1, 1}, {}}, {"last", "style", {1, 1}, {}}});
    container.StickersDuplicatesConfig().SetBalance({{EStickerRarity::COMMON, 1}, {EStickerRarity::RARE, 5}});
    testing_support::LogCapture log;

    // Packs and duplicates fall back to the last row: "last" rather than "first", and the RARE
    // amount 5 rather than the COMMON amount 1.
    EXPECT_EQ(container.AlbumsGenDataContainer().GetData("album_9").Id, "album_1");
    EXPECT_EQ(container.StickersSetsGenDataContainer().GetData("77").Id, "3");
    EXPECT_EQ(container.StickersPacksDataContainers().GetData("nope").Id, "last");
    EXPECT_EQ(container.StickersDuplicatesConfig().GetEntry(EStickerRarity::EPIC).Amount, 5);

    // The whole list is compared, so each lookup must log exactly one warning, in call order. The
    // texts must match literally, including prefixes that differ from the names of the containers
    // called.
    EXPECT_EQ(
        log.Warnings(),
        (std::vector<std::string>{
            "AlbumsGenDataContainer->GetData: data with id album_9 not found, returning fallback",
            "StickersSetsCollectionConfig->GetData: set with id 77 not found, returning fallback",
            "AlbumStickersPacksConfig->GetPack: data with id nope not found, returning fallback",
            "AlbumStickersDuplicatesConfig->GetEntry: No entry found for rarity EPIC, returning fallback"}));
}

TEST(AlbumConfigsContainer, FallbacksOnEmptyListsGiveAnEmptyRecordAndAnError) {
    // Default-constructed containers have no row to fall back to, so a lookup has to make up an
    // empty record instead of reading past the list.
    const AlbumConfigsContainer container;
    const AlbumsConfig config;
    testing_support::LogCapture log;

    EXPECT_TRUE(container.AlbumsGenDataContainer().GetData("a").Id.empty());
    EXPECT_TRUE(container.StickersSetsGenDataContainer().GetData("1").Id.empty());
    EXPECT_TRUE(container.StickersPacksDataContainers().GetData("p").Id.empty());
    EXPECT_TRUE(container.SafesDataContainer().GetData("s").Id.empty());
    EXPECT_EQ(container.StickersDuplicatesConfig().GetEntry(EStickerRarity::RARE).Amount, 0);
    EXPECT_TRUE(config.StickersPackStyles().GetConfig("style").Id().empty());
    EXPECT_TRUE(config.SafesStyles().GetConfig("safe").Id.empty());
    EXPECT_TRUE(container.StickersPacksByLevelWinsConfig().GetData(0).RewardPackId.empty());

    // One error for each of the eight lookups above; adding a lookup to this test means raising
    // the number.
    EXPECT_EQ(log.Errors().size(), 8u);
}

TEST(AlbumConfigsContainer, PacksByWinsTargetsRepeatInTheirOrder) {
    StickersPacksByLevelWinsConfig config;
    config.SetBalance({{3, "first"}, {5, "second"}});
    struct Case {
        int index;
        const char* pack;
    };
    // The index wraps around the two targets: 2 gives 2 mod 2 = 0, "first", and 3 gives 1,
    // "second". For -1 the C++ remainder is -1, which is no valid position, so the wrap must also
    // bring negatives back into range; here that yields the last target.
    const std::vector<Case> cases = {
        {0, "first"}, {1, "second"}, {2, "first"}, {3, "second"}, {-1, "second"}};

    for (const Case& c : cases) {
        EXPECT_EQ(config.GetData(c.index).RewardPackId, c.pack) << c.index;
    }
}

TEST(AlbumConfigsContainer, APacksByWinsTargetBelowOneWinIsSkipped) {
    testing_support::LogCapture log;

    const AlbumConfigsContainer container = AlbumConfigsContainer::Load(
        nlohmann::json::parse(R"({"packsByWins": [{"wins": 0, "packId": "a"}, {"wins": 4, "packId": "b"}]})"),
        "test.json");

    EXPECT_EQ(container.StickersPacksByLevelWinsConfig().Entries(),
              (std::vector<StickersPacksByLevelWinsConfig::EntryData>{{4, "b"}}));
    // Only this message is counted, so other warnings the load may log about this very small JSON
    // do not affect the result.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "'wins' 0 is below 1; entry skipped"), 1);
}

TEST(AlbumsConfigProvider, SetAndStickerLookupsFailNamingWhatIsMissing) {
    AlbumsCoreRig rig;
    rig.Start();
    const auto& provider = rig.Get<AlbumsConfigProvider>();

    EXPECT_EQ(provider.GetStickerConfig("set_1", "set_1_4").Id(), "set_1_4");
    // The boundary of the configured sets: set_5 is there, set_6 is not.
    EXPECT_TRUE(provider.ContainsStickersSetConfig("set_5"));
    EXPECT_FALSE(provider.ContainsStickersSetConfig("set_6"));
    try {
        (void)provider.GetStickersSetConfig("set_6");
        // Reached only if the lookup returns. An exception of another type is not caught below and
        // fails the test as well.
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "AlbumsConfig->GetStickersSetConfig: config with id set_6 not found");
    }
    // The sticker is searched for only inside the named set, and the message names both ids so
    // that a mismatched pair can be recognised.
    try {
        (void)provider.GetStickerConfig("set_1", "set_2_0");
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(),
                     "AlbumsConfig->GetStickerConfig: config with id set_2_0 not found in set with id set_1");
    }
}

}  // namespace
