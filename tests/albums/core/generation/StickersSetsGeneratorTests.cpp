/*
 * Checks how an album number and a set count become runtime sets and stickers. The album tests
 * start a rig built from a balance config and generation rows, then call CreateRuntimeData; the
 * sticker and index tests call static methods and need no rig. A start index picks the first set
 * config, the following configs come in order with wrap-around, and a separate cycle over the rows
 * supplies GenId. Each set's stickers take their rarities from the counts in its row.
 */
#include "albums/core/generation/StickersSetsGenerator.h"

#include <gtest/gtest.h>

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/support/AlbumsCoreRig.h"
#include "support/LogCapture.h"

namespace {

using namespace albums_testing;
using namespace brevok::App::Albums;

std::vector<std::string> SetIds(const std::vector<StickersSetRuntimeData>& sets) {
    std::vector<std::string> ids;
    for (const StickersSetRuntimeData& set : sets) {
        ids.push_back(set.SetId);
    }
    return ids;
}

std::vector<std::string> Configs(std::initializer_list<int> indexes) {
    std::vector<std::string> ids;
    for (const int index : indexes) {
        ids.push_back("set_" + std::to_string(index));
    }
    return ids;
}

// With 10 configs and 6 sets, album 3 starts at 2 * 3 = 6 and runs 6, 7, 8, 9, then wraps to 0 and
// 1. Album 6 starts at 12 mod 10 = 2, the same window as album 1.
TEST(StickersSetsGenerator, AlbumsMoveAWindowOfConsecutiveSetConfigsTwoPlacesFurtherEach) {
    AlbumsCoreRig rig(MakeConfig(10, 3), MakeContainer(6, 6, {3}));
    rig.Start();
    const auto& generator = rig.Get<StickersSetsGenerator>();
    struct Case {
        int album;
        std::vector<std::string> sets;
    };
    const std::vector<Case> cases = {
        {1, Configs({2, 3, 4, 5, 6, 7})}, {2, Configs({4, 5, 6, 7, 8, 9})}, {3, Configs({6, 7, 8, 9, 0, 1})},
        {5, Configs({0, 1, 2, 3, 4, 5})}, {6, Configs({2, 3, 4, 5, 6, 7})},
    };
    for (const Case& c : cases) {
        const std::vector<StickersSetRuntimeData> sets = generator.CreateRuntimeData(c.album, 6);

        EXPECT_EQ(SetIds(sets), c.sets) << "album " << c.album;
        for (std::size_t i = 0; i < sets.size(); ++i) {
            EXPECT_EQ(sets[i].GenId, std::to_string(i + 1)) << "album " << c.album << " set " << i;
        }
    }
}

// Three configs put the start at 2 * 1 mod 3 = 2. Rows count from the first one whatever the start
// is, so set_2 comes once with row 1 and again with row 2.
TEST(StickersSetsGenerator, MoreSetsThanConfigsRepeatConfigsAndRowsCycle) {
    AlbumsCoreRig rig(MakeConfig(3, 2), MakeContainer(5, 2, {2}));
    rig.Start();

    const std::vector<StickersSetRuntimeData> sets = rig.Get<StickersSetsGenerator>().CreateRuntimeData(1, 5);

    EXPECT_EQ(SetIds(sets), Configs({2, 0, 1, 2, 0}));
    std::vector<std::string> rows;
    for (const StickersSetRuntimeData& set : sets) {
        rows.push_back(set.GenId);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"1", "2", "1", "2", "1"}));
}

TEST(StickersSetsGenerator, RaritiesFillTheSetsStickersInConfigOrderWhileTheyLast) {
    struct Case {
        int stickers;
        std::vector<EStickerRarity> rarities;
    };
    using R = EStickerRarity;
    const std::vector<Case> cases = {
        {12,
         {R::COMMON, R::COMMON, R::COMMON, R::COMMON, R::COMMON, R::UNCOMMON, R::UNCOMMON, R::UNCOMMON,
          R::EPIC, R::LEGENDARY}},
        {7, {R::COMMON, R::COMMON, R::COMMON, R::COMMON, R::COMMON, R::UNCOMMON, R::UNCOMMON}},
    };
    for (const Case& c : cases) {
        const AlbumsConfig config = MakeConfig(1, c.stickers);
        // Counts run from common to legendary: 5 + 3 + 0 + 1 + 1 makes 10 rarities. A 12-sticker
        // config therefore yields 10 stickers, and a 7-sticker one stops after 5 commons and 2
        // uncommons.
        const AlbumConfigsContainer container = MakeContainer(1, 1, {5, 3, 0, 1, 1});

        const std::vector<StickerRuntimeData> stickers = StickersSetsGenerator::CreateStickersRuntimeData(
            config.StickersSets()[0], container.StickersSetsGenDataContainer().StickersSets()[0]);

        ASSERT_EQ(stickers.size(), c.rarities.size()) << c.stickers << " stickers";
        for (std::size_t i = 0; i < stickers.size(); ++i) {
            EXPECT_EQ(stickers[i].Id, "set_0_" + std::to_string(i));
            EXPECT_EQ(stickers[i].Rarity, c.rarities[i]) << c.stickers << " stickers, sticker " << i;
            EXPECT_FALSE(stickers[i].IsUnlocked);
        }
    }
}

TEST(StickersSetsGenerator, FirstSetIndexIsTwiceTheNumberModuloTheConfigs) {
    struct Case {
        int number;
        int configs;
        int first;
    };
    // Zero configs must give 0 instead of a division by zero. 0x40000001 doubled no longer fits 32
    // bits: it wraps to -2147483646, whose remainder -6 is lifted by 10 to 4, while a 64-bit
    // product would give 0.
    for (const Case& c : {Case{1, 10, 2}, Case{7, 10, 4}, Case{0, 3, 0}, Case{1, 1, 0}, Case{5, 0, 0},
                          Case{0x40000001, 10, 4}}) {
        EXPECT_EQ(StickersSetsGenerator::GetFirstSetIndex(c.number, c.configs), c.first)
            << c.number << " mod " << c.configs;
    }
}

TEST(StickersSetsGenerator, NoConfigsOrNoRowsGiveNoSetsAndAnError) {
    for (const auto& [configs, rows] : {std::pair{0, 3}, std::pair{3, 0}}) {
        AlbumsCoreRig rig(MakeConfig(configs, 2), MakeContainer(4, rows, {2}));
        rig.Start();
        // Created after Start, so the single error counted below belongs to CreateRuntimeData.
        testing_support::LogCapture log;

        EXPECT_TRUE(rig.Get<StickersSetsGenerator>().CreateRuntimeData(1, 4).empty());
        EXPECT_EQ(log.Errors().size(), 1u);
    }
}

}  // namespace
