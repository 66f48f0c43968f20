/*
 * Checks how a wanted rarity is turned into one sticker of an album. The resolver walks down from
 * the row's rarity and takes a match from the first rarity that has one; with the guarantee, new
 * stickers are tried over the whole walk before owned ones. RarityOrder gives the walk, CanResolve
 * tells beforehand whether it can succeed, and ResolveStickerData picks or throws. The albums are
 * built by hand, so no rig or config is needed.
 */
#include "albums/core/packs/AlbumsStickerRuntimeDataResolver.h"

#include <gtest/gtest.h>

#include "albums/core/data/AlbumRuntimeData.h"
#include "app/random/RandomExtensions.h"

namespace albums_testing {
namespace {

namespace Albums = brevok::App::Albums;
using Albums::EStickerRarity;

struct Sticker {
    EStickerRarity rarity;
    bool owned;
};

// One set "s" with stickers "s_0".. of the given rarities.
Albums::AlbumRuntimeData AlbumOf(std::vector<Sticker> stickers) {
    // The index in the id follows the order of the argument, and the owned flag becomes the
    // sticker's IsUnlocked. Both are what the cases below compare.
    std::vector<Albums::StickerRuntimeData> records;
    for (std::size_t i = 0; i < stickers.size(); ++i) {
        records.push_back({"s", "s_" + std::to_string(i), stickers[i].rarity, stickers[i].owned, false});
    }
    std::vector<Albums::StickersSetRuntimeData> sets;
    sets.emplace_back("s", "1", std::move(records));
    return Albums::AlbumRuntimeData("album_1", 1, app::DateTime::FromParts(2025, 3, 1), std::move(sets), {},
                                    "", false, false, false);
}

class AlbumsStickerRuntimeDataResolverTest : public ::testing::Test {
protected:
    // A fixed seed makes the picks repeat from run to run, so a failure can be reproduced.
    void SetUp() override { app::RandomExtensions::Seed(7); }
    Albums::AlbumsStickerRuntimeDataResolver resolver;
};

TEST_F(AlbumsStickerRuntimeDataResolverTest, RarityOrderRunsFromTheRowDownToNone) {
    EXPECT_EQ(Albums::AlbumsStickerRuntimeDataResolver::RarityOrder(EStickerRarity::RARE),
              (std::vector<EStickerRarity>{EStickerRarity::RARE, EStickerRarity::UNCOMMON,
                                           EStickerRarity::COMMON, EStickerRarity::NONE}));
    EXPECT_EQ(Albums::AlbumsStickerRuntimeDataResolver::RarityOrder(EStickerRarity::NONE),
              (std::vector<EStickerRarity>{EStickerRarity::NONE}));
    // The value 9 names no rarity. It must give an empty order, not a walk that starts from an
    // unknown value and reaches the real ones.
    EXPECT_TRUE(
        Albums::AlbumsStickerRuntimeDataResolver::RarityOrder(static_cast<EStickerRarity>(9)).empty());
}

TEST_F(AlbumsStickerRuntimeDataResolverTest, RowFallsBackToTheHighestLowerRarityTheAlbumHas) {
    struct Case {
        std::vector<Sticker> album;
        EStickerRarity row;
        bool garantyNew;
        EStickerRarity picked;
        bool pickedOwned;
    };
    // The row's rarity is an upper limit, not a demand. Without the guarantee, one walk downwards
    // ignores ownership. With it, a first walk looks at new stickers alone, and a second one
    // accepts owned stickers if the first found none. Owned epic plus new rare thus gives the
    // rare, while owned epic plus owned common fails the first walk and gives the epic in the
    // second.
    const Case cases[] = {
        // An epic row in an album without epics: rare, else uncommon, else common.
        {{{EStickerRarity::COMMON, false}, {EStickerRarity::RARE, false}},
         EStickerRarity::EPIC,
         false,
         EStickerRarity::RARE,
         false},
        {{{EStickerRarity::COMMON, false}, {EStickerRarity::UNCOMMON, false}},
         EStickerRarity::EPIC,
         false,
         EStickerRarity::UNCOMMON,
         false},
        {{{EStickerRarity::COMMON, false}}, EStickerRarity::EPIC, false, EStickerRarity::COMMON, false},
        // Guaranteed new with every epic owned: a new rare before an owned epic.
        {{{EStickerRarity::EPIC, true}, {EStickerRarity::RARE, false}},
         EStickerRarity::EPIC,
         true,
         EStickerRarity::RARE,
         false},
        // ...and the owned epic only when nothing of epic or lower is new.
        {{{EStickerRarity::EPIC, true}, {EStickerRarity::COMMON, true}},
         EStickerRarity::EPIC,
         true,
         EStickerRarity::EPIC,
         true},
        // Every common owned: a guaranteed-new common row gives an owned common.
        {{{EStickerRarity::COMMON, true}, {EStickerRarity::COMMON, true}},
         EStickerRarity::COMMON,
         true,
         EStickerRarity::COMMON,
         true},
        // Without the guarantee an owned sticker of the row's rarity comes before a new lower one.
        {{{EStickerRarity::RARE, true}, {EStickerRarity::COMMON, false}},
         EStickerRarity::RARE,
         false,
         EStickerRarity::RARE,
         true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Each case leaves one possible rarity and ownership, so the checks hold whichever sticker
        // the random pick takes. In the case with two owned commons either one is right.
        const auto entity = resolver.ResolveStickerData(AlbumOf(c.album), c.row, c.garantyNew);
        EXPECT_EQ(entity.StickerData.Rarity, c.picked) << "case " << i;
        EXPECT_EQ(entity.StickerData.IsUnlocked, c.pickedOwned) << "case " << i;
        EXPECT_EQ(entity.SetId, "s") << "case " << i;
    }
}

TEST_F(AlbumsStickerRuntimeDataResolverTest, RowWithNothingAtOrBelowItsRarityFailsAndTheCheckSaysSoFirst) {
    const Albums::AlbumRuntimeData album = AlbumOf({{EStickerRarity::RARE, false}});

    // The walk never goes up: an uncommon row cannot use the album's rare, while a legendary row
    // reaches it through epic. The check takes no guarantee flag, because an owned sticker is
    // accepted as a last resort and ownership cannot make a row fail.
    EXPECT_FALSE(Albums::AlbumsStickerRuntimeDataResolver::CanResolve(album, EStickerRarity::UNCOMMON));
    EXPECT_TRUE(Albums::AlbumsStickerRuntimeDataResolver::CanResolve(album, EStickerRarity::LEGENDARY));
    // Written as try and catch because the message is checked as well as the type. An exception of
    // another type is not caught here and fails the test.
    try {
        (void)resolver.ResolveStickerData(album, EStickerRarity::UNCOMMON, true);
        FAIL() << "an unresolvable row was resolved";
    } catch (const std::runtime_error& error) {
        // The text names the rarity in upper case and the flag as "True", so changing how either
        // is printed breaks this line.
        EXPECT_STREQ(error.what(), "Can't resolve sticker data for rarity UNCOMMON with guaranteedNew True");
    }
}

TEST_F(AlbumsStickerRuntimeDataResolverTest, EverySetWithAMatchIsPickedAndOnlyMatchesAre) {
    // Built by hand because AlbumOf makes a single set. With a guaranteed new common wanted, a_1
    // has the wrong rarity and c_0 is owned, which leaves a_0 and b_0.
    std::vector<Albums::StickersSetRuntimeData> sets;
    sets.emplace_back(
        "a", "1",
        std::vector<Albums::StickerRuntimeData>{{"a", "a_0", EStickerRarity::COMMON, false, false},
                                                {"a", "a_1", EStickerRarity::RARE, false, false}});
    sets.emplace_back(
        "b", "2",
        std::vector<Albums::StickerRuntimeData>{{"b", "b_0", EStickerRarity::COMMON, false, false}});
    sets.emplace_back(
        "c", "3", std::vector<Albums::StickerRuntimeData>{{"c", "c_0", EStickerRarity::COMMON, true, false}});
    const Albums::AlbumRuntimeData album("album_1", 1, app::DateTime::FromParts(2025, 3, 1), std::move(sets),
                                         {}, "", false, false, false);
    std::set<std::string> picked;

    // If both stickers are equally likely, the chance that 60 picks miss one of them is 2 *
    // (1/2)^60, which is next to nothing. Far fewer rounds could fail after a mere change of seed.
    for (int i = 0; i < 60; ++i) {
        picked.insert(resolver.ResolveStickerData(album, EStickerRarity::COMMON, true).StickerData.Id);
    }

    // Comparing the whole set checks both sides at once: a missing id means that a set is never
    // picked, and an extra one means that a sticker which does not match got through.
    EXPECT_EQ(picked, (std::set<std::string>{"a_0", "b_0"}));
}

}  // namespace
}  // namespace albums_testing
