/*
 * Checks how a pack's drawn stickers become issued rewards: which entries are duplicates, what
 * they pay, what is reported, and which packs are refused beforehand. BuildRewardsWithIssueData is
 * fed hand-made candidates, so its rules can be checked without chance. Issue runs the whole path
 * against a generated album, and CanIssue answers for the same album without issuing. The last
 * test rolls a pack to see which pity counters it stores.
 */
#include "albums/core/packs/AlbumsStickerPackRewardsIssueService.h"

#include <gtest/gtest.h>

#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/generation/AlbumGeneratorController.h"
#include "albums/core/packs/AlbumsStickerPackProvider.h"
#include "albums/core/packs/AlbumsStickerPackRewardsGenerator.h"
#include "albums/core/support/AlbumsPacksRig.h"
#include "skins/boosters/PityTimerProvider.h"

namespace albums_testing {
namespace {

using Albums::EStickerRarity;
using Candidate = Albums::StickerCandidateRewardsData::Entity;

// Every candidate sits in the same set "s", so two picks are copies of one sticker exactly when
// their ids match.
Candidate Pick(const std::string& id, EStickerRarity rarity, bool owned) {
    return {"s", {"s", id, rarity, owned, false}};
}

class AlbumsStickerPackRewardsIssueServiceTest : public ::testing::Test {
protected:
    // The set count also serves as the row count, so each set gets its own generation row. The
    // counts should add up to 4, the number of stickers in each set config, or a set comes out
    // short.
    void Start(std::vector<Albums::StickersPackGenData> packs, int setsCount = 2,
               std::vector<int> counts = {2, 1, 1, 0, 0}) {
        Albums::AlbumConfigsContainer container = MakeContainer(setsCount, setsCount, std::move(counts));
        container.StickersPacksDataContainers().SetBalance(std::move(packs));
        container.StickersDuplicatesConfig().SetBalance(
            {{EStickerRarity::COMMON, 1}, {EStickerRarity::RARE, 5}});
        rig = std::make_unique<AlbumsPacksRig>(MakeConfig(setsCount, 4), std::move(container));
        rig->Start();
        rig->Get<Albums::AlbumGeneratorController>().GenerateRuntimeData(rig->clock.now);
    }
    Albums::AlbumsStickerPackRewardsIssueService& Issue() {
        return rig->Get<Albums::AlbumsStickerPackRewardsIssueService>();
    }

    std::unique_ptr<AlbumsPacksRig> rig;
};

TEST_F(AlbumsStickerPackRewardsIssueServiceTest, DuplicatesAreOwnedStickersAndEveryEarlierCopyOfANewOne) {
    Start({MakePack("p", {EStickerRarity::COMMON}, 1)});
    struct Case {
        std::vector<Candidate> candidates;
        std::vector<bool> duplicate;
        std::vector<int> stars;
    };
    const Case cases[] = {
        // Two copies of a new sticker: the last is new, the first is paid in stars.
        {{Pick("a", EStickerRarity::COMMON, false), Pick("a", EStickerRarity::COMMON, false)},
         {true, false},
         {1, 0}},
        {{Pick("a", EStickerRarity::RARE, true)}, {true}, {5}},
        {{Pick("a", EStickerRarity::COMMON, false), Pick("b", EStickerRarity::RARE, false),
          Pick("a", EStickerRarity::COMMON, false), Pick("b", EStickerRarity::RARE, true)},
         {true, false, false, true},
         {1, 0, 0, 5}},
        {{}, {}, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const auto rewards = Issue().BuildRewardsWithIssueData({"p", c.candidates});
        // Stops the test on a wrong length, because the loop below indexes rewards by the
        // candidates' positions.
        ASSERT_EQ(rewards.Length(), c.candidates.size()) << "case " << i;
        EXPECT_EQ(rewards.PackId, "p");
        for (std::size_t k = 0; k < c.candidates.size(); ++k) {
            EXPECT_EQ(rewards[k].IsDuplicate, c.duplicate[k]) << "case " << i << " entry " << k;
            EXPECT_EQ(rewards[k].DuplicateStarsAmount, c.stars[k]) << "case " << i << " entry " << k;
            // The sticker record passes through unchanged: a new sticker is still marked as locked
            // in the result, and being a duplicate is told by IsDuplicate alone.
            EXPECT_EQ(rewards[k].StickerData, c.candidates[k].StickerData) << "case " << i << " entry " << k;
        }
    }
}

TEST_F(AlbumsStickerPackRewardsIssueServiceTest,
       IssueUnlocksPicksPaysDuplicatesByRarityAndReportsEachSticker) {
    // One set whose only common is owned: a common row picks it again as a duplicate.
    Start({MakePack("p", {EStickerRarity::COMMON}, 1)}, 1, {1, 0, 3, 0, 0});
    auto& current = rig->Get<Albums::AlbumsCurrentRuntimeDataController>();
    const Albums::AlbumRuntimeData before = current.CurrentRuntimeData();
    // Rarities are handed out in order starting with commons, so with counts {1, 0, 3, 0, 0}
    // sticker 0 is the common and the other three are rare.
    const std::string common = before.StickersSets()[0].Stickers()[0].Id;
    current.SetStickerUnlockedState(before.StickersSets()[0].SetId, common, true, true);

    // The album is read again after the unlock. Passing the earlier copy would show the common as
    // locked, and the draw would count as new.
    const auto rewards = Issue().Issue(current.CurrentRuntimeData(), "p", "test");

    ASSERT_EQ(rewards.Length(), 1u);
    EXPECT_EQ(rewards[0].StickerData.Id, common);
    EXPECT_TRUE(rewards[0].IsDuplicate);
    EXPECT_EQ(rig->Stars(), 1.0);
    const auto stars = rig->Events("stars_currency");
    ASSERT_EQ(stars.size(), 1u);
    // The star event names the rarity in lower case, unlike the pity ids, which use upper case.
    EXPECT_EQ(stars[0].parameters.at("item_id"), "common");
    EXPECT_EQ(stars[0].parameters.at("value"), "1");
    const auto stickers = rig->Events("sticker_action");
    ASSERT_EQ(stickers.size(), 1u);
    EXPECT_EQ(stickers[0].parameters.at("action"), "get");
    EXPECT_EQ(stickers[0].parameters.at("stickerpack_name"), "p");
    // One of four stickers is unlocked. The duplicate does not raise the count.
    EXPECT_EQ(stickers[0].parameters.at("set_completeness"), "1/4");
    const auto cards = rig->Events("album_action");
    ASSERT_FALSE(cards.empty());
    // The last album event is checked, as others of the same name may have been logged earlier.
    EXPECT_EQ(cards.back().parameters.at("action"), "get_card");
    EXPECT_EQ(cards.back().parameters.at("rarity"), "common");
}

TEST_F(AlbumsStickerPackRewardsIssueServiceTest, CheckRefusesPacksThatCannotOpenBeforeAnythingIsDrawn) {
    Albums::StickersPackGenData upsideDown = MakePack("upside_down", {EStickerRarity::COMMON}, 1);
    // The lower bound 3 is above the upper bound 1, so no number of rolls fits. The other pack is
    // broken in the same way in its row's amount.
    upsideDown.RollsAmountRange = {3, 1};
    Albums::StickersPackGenData amountUpsideDown =
        MakePack("amount_upside_down", {EStickerRarity::COMMON}, 1);
    amountUpsideDown.Rewards[0].Amount = {2, 0};
    // The order matters: "no_common" has to be last, because the unknown id below falls back to
    // the last pack and fails for the same reason. With "ok" at the end, "unknown" would pass. The
    // sets hold 2 uncommons and 2 rares each, so "ok" can drop from epic to rare, while a common
    // row finds nothing.
    Start({MakePack("ok", {EStickerRarity::EPIC}, 1), upsideDown, amountUpsideDown,
           MakePack("no_common", {EStickerRarity::COMMON}, 1)},
          2, {0, 2, 2, 0, 0});
    const Albums::AlbumRuntimeData album =
        rig->Get<Albums::AlbumsCurrentRuntimeDataController>().CurrentRuntimeData();
    struct Case {
        const char* pack;
        bool can;
    };
    // An unknown id rolls the last configured pack.
    const Case cases[] = {{"ok", true},
                          {"upside_down", false},
                          {"amount_upside_down", false},
                          {"no_common", false},
                          {"unknown", false}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Issue().CanIssue(album, c.pack, error), c.can) << c.pack;
        // The error text is filled exactly when the pack is refused, so a caller can log it
        // without checking further.
        EXPECT_EQ(error.empty(), c.can) << c.pack;
    }
}

TEST_F(AlbumsStickerPackRewardsIssueServiceTest, PityIdsNameThePackTheRowIndexAndTheRarity) {
    // Two rows share a rarity on purpose. Without the row index in the id they would both be
    // "P_COMMON" and use one counter.
    Albums::StickersPackGenData pack =
        MakePack("P", {EStickerRarity::COMMON, EStickerRarity::COMMON, EStickerRarity::RARE}, 2);
    // Has to be done before Start, which copies the pack into the container.
    for (auto& row : pack.Rewards) {
        row.Gacha.PityTimer = 5;
    }
    Start({pack});
    EXPECT_EQ(Albums::AlbumsStickerPackRewardsGenerator::PityItemId("P", 0, EStickerRarity::COMMON),
              "P_0_COMMON");
    EXPECT_EQ(Albums::AlbumsStickerPackRewardsGenerator::PityItemId("P", 1, EStickerRarity::COMMON),
              "P_1_COMMON");
    EXPECT_EQ(Albums::AlbumsStickerPackRewardsGenerator::PityItemId("P", 2, EStickerRarity::RARE),
              "P_2_RARE");

    (void)Issue().RollStickerPackRewards(
        rig->Get<Albums::AlbumsCurrentRuntimeDataController>().CurrentRuntimeData(), "P");

    // The pool is the pack id, with one counter per row id.
    const std::string saved = rig->store.GetString("pity_timer.state.P");
    for (const char* id : {"P_0_COMMON", "P_1_COMMON", "P_2_RARE"}) {
        // Looks for the ids inside the saved text, so the test does not depend on how the state is
        // laid out.
        EXPECT_NE(saved.find(id), std::string::npos) << id << " in " << saved;
    }
}

}  // namespace
}  // namespace albums_testing
