/*
 * Checks the queue of sticker packs: adding packs, opening the head, and loading a saved queue.
 * Opening takes the first pack that can be resolved, unlocks its new stickers, pays stars for
 * duplicates and removes the pack from the queue, all seen as one step in the store. The tests
 * compare what is saved with what the provider returns, often by hooking or counting the store's
 * saves. An album must exist before a pack is opened, which is why the fixture's Start generates
 * one.
 */
#include "albums/core/packs/AlbumsStickerPackProvider.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/data/AlbumsPrefsProvider.h"
#include "albums/core/generation/AlbumGeneratorController.h"
#include "albums/core/support/AlbumsPacksRig.h"
#include "economy/currencies/CurrencySavesStorage.h"
#include "support/LogCapture.h"

namespace albums_testing {
namespace {

using Albums::EStickerRarity;

// Two sets of four stickers: 0-1 common, 2 uncommon, 3 rare.
Albums::AlbumConfigsContainer PacksContainer(std::vector<Albums::StickersPackGenData> packs,
                                             std::vector<int> counts = {2, 1, 1, 0, 0}) {
    Albums::AlbumConfigsContainer container = MakeContainer(2, 2, std::move(counts));
    container.StickersPacksDataContainers().SetBalance(std::move(packs));
    // A duplicate common pays 1 star and a duplicate rare 5. Uncommon has no row, so a test that
    // draws uncommons cannot take its star amounts from here.
    container.StickersDuplicatesConfig().SetBalance({{EStickerRarity::COMMON, 1}, {EStickerRarity::RARE, 5}});
    return container;
}

// What a kill right after a commit would leave.
struct Committed {
    std::vector<std::string> queue;
    int unlocked = 0;
    double stars = 0.0;
};

class AlbumsStickerPackProviderTest : public ::testing::Test {
protected:
    // Called by each test instead of SetUp, because the packs and the rarity counts differ from
    // test to test and have to be in the container before the rig starts.
    void Start(std::vector<Albums::StickersPackGenData> packs, std::vector<int> counts = {2, 1, 1, 0, 0}) {
        rig = std::make_unique<AlbumsPacksRig>(MakeConfig(2, 4),
                                               PacksContainer(std::move(packs), std::move(counts)));
        rig->Start();
        rig->Get<Albums::AlbumGeneratorController>().GenerateRuntimeData(rig->clock.now);
    }
    Albums::AlbumsStickerPackProvider& Provider() { return rig->Get<Albums::AlbumsStickerPackProvider>(); }
    Albums::AlbumRuntimeData Album() {
        return rig->Get<Albums::AlbumsCurrentRuntimeDataController>().CurrentRuntimeData();
    }

    void TearDown() override {
        // The rig is null until Start has run, so a test that ends earlier must not reach the
        // store. Clearing the hook keeps a late save from writing into a test's dead local vector.
        if (rig) {
            rig->store.onSave = nullptr;
        }
    }

    std::unique_ptr<AlbumsPacksRig> rig;
};

TEST_F(AlbumsStickerPackProviderTest, OpeningCommitsStickersStarsAndTheQueueHeadTogether) {
    Start({MakePack("p", {EStickerRarity::COMMON}, 6)});
    Provider().AddToQueue("p", "test", true);
    std::vector<Committed> commits;
    // Set after AddToQueue, so that the save made by queueing is not recorded. Each save takes
    // queue, stickers and stars at once; a crash between two saves would leave exactly one of
    // these states.
    rig->store.onSave = [&] {
        commits.push_back(
            {rig->SavedQueue(), rig->SavedAlbum().UnlockedStickersCount(),
             Quenby::Currencies::CurrencySavesStorage::ReadSaved(rig->store, "Currency_album_stars", 0.0)});
    };

    const Albums::StickersIssueRewardsData rewards = Provider().OpenNextPack(Album(), "test");

    ASSERT_EQ(rewards.Length(), 6u);
    int duplicates = 0;
    for (const auto& entity : rewards.Rewards) {
        duplicates += entity.IsDuplicate ? 1 : 0;
    }
    // Six commons from four: at least two duplicates, each paid one star.
    EXPECT_GE(duplicates, 2);
    ASSERT_FALSE(commits.empty());
    // Saves before the opening lands are allowed if they show the pack wholly unopened. Afterwards
    // all three values must have moved: with 3 duplicates, for example, the queue is empty, 3
    // stickers are unlocked and 3 stars are paid. An empty queue with 0 stars would mean a lost
    // reward.
    for (const Committed& commit : commits) {
        const bool before =
            commit.queue == std::vector<std::string>{"p"} && commit.unlocked == 0 && commit.stars == 0.0;
        const bool after =
            commit.queue.empty() && commit.unlocked == 6 - duplicates && commit.stars == duplicates;
        EXPECT_TRUE(before || after) << "a commit held the pack half opened";
    }
    EXPECT_TRUE(commits.back().queue.empty());
    EXPECT_EQ(commits.back().unlocked, 6 - duplicates);
    // The live balance must agree with the saved one, since stars missing from either side would
    // show up after a restart.
    EXPECT_EQ(rig->Stars(), duplicates);
}

TEST_F(AlbumsStickerPackProviderTest, HeadThatCannotResolveIsDroppedWithItsPityUntouchedAndTheNextOpens) {
    // Every sticker is rare: a common row has nothing to fall back to.
    Start({MakePack("bad", {EStickerRarity::COMMON}, 1), MakePack("good", {EStickerRarity::RARE}, 1)},
          {0, 0, 4, 0, 0});
    Provider().AddToQueue("bad", "test", true);
    Provider().AddToQueue("good", "test", true);
    testing_support::LogCapture log;

    // One call deals with both entries: it drops the head it cannot open and goes on to the next,
    // so a broken pack does not block the queue.
    const Albums::StickersIssueRewardsData rewards = Provider().OpenNextPack(Album(), "test");

    EXPECT_EQ(rewards.PackId, "good");
    EXPECT_EQ(rewards.Length(), 1u);
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "pack bad cannot be opened"), 1);
    // No pity key for the dropped pack shows that it was refused before any roll was saved. The
    // opened pack has one.
    EXPECT_FALSE(rig->store.HasKey("pity_timer.state.bad"));
    EXPECT_TRUE(rig->store.HasKey("pity_timer.state.good"));
    EXPECT_TRUE(rig->SavedQueue().empty());
}

TEST_F(AlbumsStickerPackProviderTest, EmptyQueueOpensNothingAndSavesNothing) {
    Start({MakePack("p", {EStickerRarity::COMMON}, 1)});
    // Start has already saved several things, so the count is compared with this value and not
    // with zero.
    const int saves = rig->store.saves;
    int opened = 0;
    Provider().PackOpened.Subscribe([&](const std::string&, const std::string&) { ++opened; });

    const Albums::StickersIssueRewardsData rewards = Provider().OpenNextPack(Album(), "test");

    EXPECT_TRUE(rewards.IsEmpty());
    EXPECT_EQ(rig->store.saves, saves);
    EXPECT_EQ(opened, 0);
}

TEST_F(AlbumsStickerPackProviderTest, RewardPacksJoinTheQueueWithoutACommitOfTheirOwn) {
    Start({MakePack("p", {EStickerRarity::COMMON}, 1)});
    const int saves = rig->store.saves;

    // The cast selects the two-argument AddToQueue of the reward interface, in contrast to the
    // three-argument call used by the other tests.
    static_cast<project::Rewards::IStickerPackQueue&>(Provider()).AddToQueue("p", "store");
    static_cast<project::Rewards::IStickerPackQueue&>(Provider()).AddToQueue("p", "store");

    EXPECT_EQ(rig->store.saves, saves);
    // SavedQueue already sees both packs although the save count has not moved: the queue is
    // written to the store, and committing it is left to the caller. Equal ids stay separate
    // entries.
    EXPECT_EQ(rig->SavedQueue(), (std::vector<std::string>{"p", "p"}));
    const auto packs = rig->Events("album_action");
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0].parameters.at("action"), "get_pack");
    EXPECT_EQ(packs[0].parameters.at("reason"), "store");
}

// Uses no fixture, because the saved queue has to be in the store before the rig starts, and the
// fixture's Start builds and starts the rig in one go.
TEST(AlbumsStickerPackProviderStartTest, StartDropsHeadsNoPackHasAndKeepsTheRest) {
    AlbumsPacksRig rig(MakeConfig(2, 4), PacksContainer({MakePack("p", {EStickerRarity::COMMON}, 1)}));
    rig.store.SetString(Albums::AlbumsPrefsProvider::PrefsKeys::stickers_packs,
                        R"({"PackIds": ["gone", "p", "also_gone"]})");

    rig.Start();

    // Dropping stops at the first known id. "gone" is removed, "p" ends the search, and
    // "also_gone" stays behind it until it becomes the head.
    EXPECT_EQ(rig.Get<Albums::AlbumsStickerPackProvider>().PackIds(),
              (std::vector<std::string>{"p", "also_gone"}));
    // The shortened queue is written back as well, so the next start does not meet the same head
    // again.
    EXPECT_EQ(rig.SavedQueue(), (std::vector<std::string>{"p", "also_gone"}));
}

}  // namespace
}  // namespace albums_testing
