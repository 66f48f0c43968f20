/*
 * Checks that a completion reward and its claim flag reach the store in the same save. The fixture
 * seeds an album with its stickers all unlocked and no reward claimed, then hooks the store so
 * that each later save is read back into a Commit: the three claim flags and the Soft balance as
 * they stand in that save. The tests run the set or album controller and compare the balance of
 * each Commit with the one its flags call for. A flag saved without its money, or money without
 * its flag, breaks that equality.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "albums/core/AlbumsModelInstaller.h"
#include "albums/core/analytics/AlbumActionAnalytics.h"
#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/data/AlbumsPrefsProvider.h"
#include "albums/core/support/AlbumsPacksRig.h"
#include "albums/core/window/AlbumsCompletedAlbumController.h"
#include "albums/core/window/AlbumsCompletedStickerSetController.h"
#include "battle/rewards/BaseRewardData.h"
#include "economy/currencies/CurrencySavesStorage.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "services/analytics/events/MetaProgressionAnalytics.h"
#include "skins/support/GameEconomyRig.h"
#include "support/SaveCountingStore.h"

namespace albums_testing {
namespace {

using Albums::EStickerRarity;

// Wraps a single Soft currency entry, so each reward shows up as one plain change of the saved
// Soft balance.
project::Rewards::RewardsCollectionData Soft(int amount) {
    return project::Rewards::RewardsCollectionData(
        {std::make_shared<project::Rewards::CurrencyRewardData>("Soft", amount)});
}

// The albums' rewards over the game's economy: set rows paying 500 and 700 Soft, the album 2000.
class AlbumsCompletionRewardsTest : public ::testing::Test {
protected:
    // The order matters: rewards are put into the container before it is moved into the installer,
    // bindings come before economy.Start(), the album is seeded through the started controller,
    // and the save hook goes in last.
    void SetUp() override {
        Albums::AlbumConfigsContainer container = MakeContainer(2, 2, {2, 0, 0, 0, 0});
        // auto makes a local copy of the rows, so the edits below take effect only once SetBalance
        // puts them back. The album rows further down work the same way.
        auto rows = container.StickersSetsGenDataContainer().StickersSets();
        rows[0].Rewards = Soft(500);
        rows[1].Rewards = Soft(700);
        container.StickersSetsGenDataContainer().SetBalance(rows);
        // The three rewards differ, and no sum of some equals another (500, 700, 2000, with 1200
        // for both sets), so a balance tells which of them were paid.
        auto albums = container.AlbumsGenDataContainer().Albums();
        albums[0].Rewards = Soft(2000);
        container.AlbumsGenDataContainer().SetBalance(albums);

        auto& c = economy.Container();
        c.Bind<Dravik::Analytics::MetaProgressionAnalytics>().AsSingle();
        c.Bind<Albums::IAlbumsStickerPackQueue>().FromInstance(queue);
        c.Bind<Albums::IAlbumsPopupController>().FromInstance(popups);
        Albums::AlbumsModelInstaller(MakeConfig(2, 2), std::move(container)).InstallBindings(c);
        c.Bind<Albums::AlbumsCompletedStickerSetController>().AsSingle();
        c.Bind<Albums::AlbumsCompletedAlbumController>().AsSingle();
        economy.Start();

        // Builds set_0 and set_1 with two unlocked stickers each, such as set_1_0 and set_1_1,
        // which makes both sets and the album complete from the start.
        std::vector<Albums::StickersSetRuntimeData> sets;
        for (int i = 0; i < 2; ++i) {
            const std::string id = "set_" + std::to_string(i);
            sets.emplace_back(id, std::to_string(i + 1),
                              std::vector<Albums::StickerRuntimeData>{
                                  {id, id + "_0", EStickerRarity::COMMON, true, false},
                                  {id, id + "_1", EStickerRarity::COMMON, true, false}});
        }
        Current().SetCurrentAlbumRuntimeData(
            Albums::AlbumRuntimeData("album_1", 1, economy.dateTime.now, std::move(sets), {}, "", true, false,
                                     false),
            true);
        // Installed after the seeding, so commits holds just the saves that a test body causes.
        store.onSave = [this] {
            const auto saved = nlohmann::ordered_json::parse(
                store.GetString(Albums::AlbumsPrefsProvider::PrefsKeys::runtime));
            const auto& album = saved.at("CurrentAlbumRuntimeData");
            // Flags and balance are read from the store within one callback, so they describe the
            // same save. A missing Soft balance reads as 0.
            commits.push_back(
                {album.at("StickersSets")[0].at("IsRewardClaimed").get<bool>(),
                 album.at("StickersSets")[1].at("IsRewardClaimed").get<bool>(),
                 album.at("IsRewardClaimed").get<bool>(),
                 Quenby::Currencies::CurrencySavesStorage::ReadSaved(store, "Currency_Soft", 0.0)});
        };
    }
    // The hook captures this and pushes into commits, which is destroyed before economy and store.
    // Without the reset, a save made while economy shuts down would write to a dead vector.
    void TearDown() override { store.onSave = nullptr; }

    Albums::AlbumsCurrentRuntimeDataController& Current() {
        return economy.Get<Albums::AlbumsCurrentRuntimeDataController>();
    }

    // What a restart would find after one save: the claim flags of both sets and of the album, and
    // the Soft balance.
    struct Commit {
        bool set0;
        bool set1;
        bool album;
        double soft;
    };
    // Declared first because economy and popups hold on to it; members are destroyed in reverse
    // order, so the store goes last.
    testing_support::SaveCountingStore store;
    skins_testing::GameEconomyRig economy{store};
    CountingPackQueue queue;
    RecordingPopups popups{store};
    std::vector<Commit> commits;
};

// The popup double finishes at once, so the whole chain of claims and popups is done when
// TryShowAsync returns and no frames need to run.
TEST_F(AlbumsCompletionRewardsTest, EachSetClaimIsCommittedWithItsRewardThenItsPopupShows) {
    const double soft = Quenby::Currencies::CurrencySavesStorage::ReadSaved(store, "Currency_Soft", 0.0);

    auto shown = economy.Get<Albums::AlbumsCompletedStickerSetController>().TryShowAsync(
        Current().CurrentRuntimeData());

    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(popups.shown, (std::vector<std::string>{"set set_0", "set set_1"}));
    ASSERT_FALSE(commits.empty());
    // With set_0 alone claimed a commit must hold the starting balance plus 500, and with both
    // claimed plus 1200.
    for (const Commit& commit : commits) {
        // A kill after any commit leaves each claim with its reward or neither.
        EXPECT_EQ(commit.soft, soft + (commit.set0 ? 500 : 0) + (commit.set1 ? 700 : 0));
    }
    EXPECT_TRUE(commits.back().set0 && commits.back().set1);
    // The popup of a set shows after its claim and reward were committed.
    EXPECT_NE(popups.savedAtShow[0].find("\"IsRewardClaimed\":true"), std::string::npos);

    // Both sets are claimed by now, so a second pass must open no popup and the count stays at 2.
    auto again = economy.Get<Albums::AlbumsCompletedStickerSetController>().TryShowAsync(
        Current().CurrentRuntimeData());
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(popups.shown.size(), 2u);
}

// Calls the controller twice in a row. A second payment would leave 4000 on top of the starting
// balance, while the flag allows for 2000, so the loop over commits would catch it.
TEST_F(AlbumsCompletionRewardsTest, AlbumRewardIsGrantedOnceWithItsClaimInOneCommit) {
    auto& album = economy.Get<Albums::AlbumsCompletedAlbumController>();
    const double soft = Quenby::Currencies::CurrencySavesStorage::ReadSaved(store, "Currency_Soft", 0.0);
    EXPECT_TRUE(
        Albums::AlbumsCompletedAlbumController::ShouldShowAlbumRewards(Current().CurrentRuntimeData()));

    auto paid = album.TryShowAsync(Current().CurrentRuntimeData());
    auto second = album.TryShowAsync(Current().CurrentRuntimeData());

    ASSERT_TRUE(paid.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    ASSERT_FALSE(commits.empty());
    // Set rewards are left out of the sum on purpose: the album controller must not pay them, or
    // the balance would be 500 or 700 too high.
    for (const Commit& commit : commits) {
        EXPECT_EQ(commit.soft, soft + (commit.album ? 2000 : 0));
    }
    EXPECT_TRUE(commits.back().album);
    EXPECT_FALSE(
        Albums::AlbumsCompletedAlbumController::ShouldShowAlbumRewards(Current().CurrentRuntimeData()));
    // The album's reward is shown through the economy's rewards view and not through popups. One
    // entry means that the second call showed nothing.
    EXPECT_EQ(economy.rewardsView.shown.size(), 1u);
}

// The deep copy keeps the locked sticker out of the album the controller holds. One locked sticker
// out of four is enough to make the album incomplete, while an album without sets has no locked
// sticker and so counts as complete.
TEST_F(AlbumsCompletionRewardsTest, CompletionCountsEveryStickerAndAnAlbumWithoutSetsIsComplete) {
    Albums::AlbumRuntimeData album = Current().CurrentRuntimeData().DeepCopy();
    EXPECT_TRUE(Albums::AlbumsCompletedAlbumController::IsAlbumCompleted(album));
    album.StickersSets()[1].Stickers()[1].IsUnlocked = false;
    EXPECT_FALSE(Albums::AlbumsCompletedAlbumController::IsAlbumCompleted(album));
    EXPECT_TRUE(Albums::AlbumsCompletedAlbumController::IsAlbumCompleted(Albums::AlbumRuntimeData()));
}

}  // namespace
}  // namespace albums_testing
