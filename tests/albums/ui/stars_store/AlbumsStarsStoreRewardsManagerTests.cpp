/*
 * Checks that buying a safe spends the stars and grants its rewards as one committed change, and
 * that a refused purchase leaves no trace. The tests start from 150 committed stars, call TryBuy
 * and compare the store's committed values, the rewards shown and the analytics events sent. The
 * store's onSave hook lets them look at each commit made during the purchase.
 */
#include "albums/ui/stars_store/AlbumsStarsStoreRewardsManager.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "albums/core/config/AlbumGenData.h"
#include "albums/ui/support/AlbumsWidgetsRig.h"
#include "battle/rewards/BaseRewardData.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"

namespace albums_ui_testing {
namespace {

using brevok::App::Albums::AlbumsStarsStoreRewardsManager;
using brevok::App::Albums::SafeData;

project::Rewards::RewardDataPtr Currency(std::string id, int amount) {
    return std::make_shared<project::Rewards::CurrencyRewardData>(std::move(id), amount);
}

SafeData Safe(std::string id, int price, project::Rewards::RewardDataList rewards) {
    return {std::move(id), "safe_style", price, project::Rewards::RewardsCollectionData(std::move(rewards))};
}

class AlbumsStarsStoreRewardsManagerTest : public AlbumsWidgetsRig {
protected:
    void SetUp() override {
        Build();
        SetStars(150);
        // Commits the 150 stars, so that Committed() has a real starting state to compare with
        // before the purchase.
        store.Save();
    }
    // What a kill right now would leave.
    std::pair<std::string, std::string> Committed() const {
        // The values are compared as the stored strings, stars first and Soft second.
        return {store.committed.GetString("Currency_album_stars"),
                store.committed.GetString("Currency_Soft")};
    }
    AlbumsStarsStoreRewardsManager& Manager() { return Get<AlbumsStarsStoreRewardsManager>(); }
    std::vector<economy_testing::SentEvent> Events(const char* name) {
        return _rig->economy.analytics.wrapper.Named(name);
    }
};

TEST_F(AlbumsStarsStoreRewardsManagerTest, APurchaseWritesTheSpentStarsAndTheGrantInOneCommit) {
    const auto before = Committed();
    std::vector<std::pair<std::string, std::string>> commits;
    store.onSave = [&] { commits.push_back(Committed()); };

    EXPECT_TRUE(Manager().TryBuy(Safe("vault_1", 100, {Currency("Soft", 50), Currency("Hard", 1)}), "album"));

    ASSERT_FALSE(commits.empty());
    // 150 stars less the price of 100 leave 50, and the 50 Soft granted bring the balance from 100
    // to 150.
    const auto after = std::make_pair(std::string("50"), std::string("150"));
    for (const auto& commit : commits) {
        // Each commit must hold the whole old state or the whole new one. A pair such as "50" and
        // "100", stars gone and Soft not yet added, would fail.
        EXPECT_TRUE(commit == before || commit == after)
            << "a kill here leaves " << commit.first << " stars and " << commit.second << " Soft";
    }
    EXPECT_EQ(Committed(), after);
    EXPECT_EQ(Stars(), 50);
    EXPECT_EQ(_rig->economy.rewardsView.shown.size(), 2u);
    ASSERT_EQ(Events("stars_currency").size(), 1u);
    // Spending is reported as a negative value.
    EXPECT_EQ(Events("stars_currency")[0].parameters.at("value"), "-100");
    EXPECT_EQ(Events("album_action").size(), 1u);
}

TEST_F(AlbumsStarsStoreRewardsManagerTest, ShortOfStarsNothingIsSpentSentCommittedOrShown) {
    int commits = 0;
    store.onSave = [&] { ++commits; };

    // One star short of the price, the nearest amount that must still be refused.
    EXPECT_FALSE(Manager().TryBuy(Safe("vault_2", 151, {Currency("Soft", 50)}), "album"));

    EXPECT_EQ(commits, 0);
    EXPECT_EQ(Stars(), 150);
    EXPECT_TRUE(_rig->economy.rewardsView.shown.empty());
    EXPECT_TRUE(Events("stars_currency").empty());
    EXPECT_TRUE(Events("album_action").empty());
}

TEST_F(AlbumsStarsStoreRewardsManagerTest, ExactlyThePriceBuysAndAnEntryThatDoesNotParseIsLeftOut) {
    // The unknown currency is dropped and the purchase goes on with the rest: one reward is shown,
    // and Soft goes from 100 to 105. The price equals the stars held, so the balance ends at
    // exactly 0.
    EXPECT_TRUE(Manager().TryBuy(Safe("vault_3", 150, {Currency("NoSuchCurrency", 9), Currency("Soft", 5)}),
                                 "album"));

    EXPECT_EQ(Stars(), 0);
    ASSERT_EQ(_rig->economy.rewardsView.shown.size(), 1u);
    EXPECT_EQ(_rig->economy.rewardsView.shown[0].RewardId, "Soft");
    EXPECT_EQ(Committed().second, "105");
}

}  // namespace
}  // namespace albums_ui_testing
