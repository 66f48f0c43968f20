// Buying perks: for "Soft" (level and spend in one commit), for a rewarded ad (the level when the
// ad's success arrives), or free; what each reports and announces.
#include "core_upgrades/perks/upgrades/PerksUpgradeService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_upgrades/perks/PerksTestRig.h"
#include "core_upgrades/perks/model/PerkIndexCalculator.h"

namespace perks_tests {
namespace {

// Records the order of PerkUpgraded events. The handler captures this, so the object has to stay
// where it was built: keep it as a plain local and never copy or move it.
struct Announced {
    explicit Announced(Perks::PerksUpgradeService& service) {
        service.PerkUpgraded.Subscribe([this](EUpgradeType type) { types.push_back(type); });
    }
    std::vector<EUpgradeType> types;
};

TEST(PerksUpgradeServiceTest, ASoftPurchaseWithExactlyThePriceLeavesZeroAndCommitsLevelAndSpendOnce) {
    PerksRig rig;
    const int price = rig.upgrades.GetUpgradeCost(EUpgradeType::Start);
    ASSERT_GT(price, 0);
    rig.Soft().Earn(price);
    // Commits the earned money before the hook below is set, so the only commit recorded is the
    // one made by the purchase.
    rig.store.Save();
    Announced announced(rig.service);
    std::vector<std::pair<std::string, std::string>> commits;
    // Reads both values at the moment of the commit. Saving the spend and the level separately
    // would give two entries, the first of them with only one of the values changed.
    rig.store.onSave = [&] {
        commits.emplace_back(rig.store.GetString("Currency_Soft"),
                             std::to_string(rig.store.GetInt("player-start-population", 1)));
    };

    // The purchase enters as a button event and not as a direct call, so the service's own
    // subscription to the clicks is exercised too.
    rig.clicks.RaiseUpgradeButtonClickedEvent(EUpgradeType::Start, ECostType::SOFT);

    EXPECT_DOUBLE_EQ(rig.Soft().Amount(), 0.0);
    EXPECT_EQ(rig.upgrades.GetPlayerUpgradeLevel(EUpgradeType::Start), 2);
    // One commit, and it already holds both the spend and the level.
    EXPECT_EQ(commits, (std::vector<std::pair<std::string, std::string>>{{"0", "2"}}));
    // The report names the level reached, 2, and not the level the player bought from.
    EXPECT_EQ(rig.Progressions(),
              (std::vector<std::string>{"start 2 soft " + std::to_string(price) + " perks_view"}));
    ASSERT_EQ(rig.spendReports.spends.size(), 1u);
    const SpendReport& spend = rig.spendReports.spends[0];
    EXPECT_EQ(spend.currency, "Soft");
    EXPECT_EQ(spend.price, price);
    EXPECT_EQ(spend.resourceType, "upgrade");
    EXPECT_EQ(spend.resourceId, "start");
    EXPECT_EQ(spend.placement, "perks_view");
    EXPECT_EQ(announced.types, (std::vector<EUpgradeType>{EUpgradeType::Start}));
}

TEST(PerksUpgradeServiceTest, ASoftPurchaseOneShortChangesNothing) {
    PerksRig rig;
    const int price = rig.upgrades.GetUpgradeCost(EUpgradeType::Spawn);
    // One unit under the price is the nearest amount that must be refused; the test above pays
    // exactly the price and succeeds.
    rig.Soft().Earn(price - 1);
    // Counted after the money is earned, so a save made while earning cannot be mistaken for one
    // made by the refused purchase.
    const int commits = rig.store.saves;
    Announced announced(rig.service);

    rig.clicks.RaiseUpgradeButtonClickedEvent(EUpgradeType::Spawn, ECostType::SOFT);

    EXPECT_DOUBLE_EQ(rig.Soft().Amount(), price - 1);
    EXPECT_EQ(rig.upgrades.GetPlayerUpgradeLevel(EUpgradeType::Spawn), 1);
    EXPECT_EQ(rig.store.saves, commits);
    EXPECT_TRUE(rig.Progressions().empty());
    EXPECT_TRUE(announced.types.empty());
}

TEST(PerksUpgradeServiceTest, AnAdPurchaseCommitsItsLevelWhenTheAdSucceeds) {
    PerksRig rig;
    Announced announced(rig.service);

    rig.clicks.RaiseUpgradeButtonClickedEvent(EUpgradeType::Spawn, ECostType::ADS);
    // The click only requests the ad. Its placement carries the upgrade's name, and the level has
    // to stay at 1 until the answer comes.
    ASSERT_EQ(rig.ads.placements, (std::vector<std::string>{"upgrade/spawn"}));
    EXPECT_EQ(rig.upgrades.GetPlayerUpgradeLevel(EUpgradeType::Spawn), 1);
    int committedLevel = 0;
    // Set after the click, so it sees just the commit that follows the answer. A commit made
    // before the level was written would read the old level, 1.
    rig.store.onSave = [&] { committedLevel = rig.store.GetInt("player-spawn-level", 1); };
    rig.ads.Answer(true);

    EXPECT_EQ(rig.upgrades.GetPlayerUpgradeLevel(EUpgradeType::Spawn), 2);
    EXPECT_EQ(committedLevel, 2);
    // An ad purchase is reported with the amount 1, and no spend is reported because no currency
    // leaves the player.
    EXPECT_EQ(rig.Progressions(), (std::vector<std::string>{"spawn 2 ads 1 perks_view"}));
    EXPECT_TRUE(rig.spendReports.spends.empty());
    EXPECT_EQ(announced.types, (std::vector<EUpgradeType>{EUpgradeType::Spawn}));
}

TEST(PerksUpgradeServiceTest, AFailedAdChangesNothing) {
    PerksRig rig;
    Announced announced(rig.service);
    const int commits = rig.store.saves;

    rig.clicks.RaiseUpgradeButtonClickedEvent(EUpgradeType::Limit, ECostType::ADS);
    ASSERT_EQ(rig.ads.placements, (std::vector<std::string>{"upgrade/limit"}));
    // A failed ad must leave no trace: no level, no commit, no report and no event.
    rig.ads.Answer(false);

    EXPECT_EQ(rig.upgrades.GetPlayerUpgradeLevel(EUpgradeType::Limit), 1);
    EXPECT_EQ(rig.store.saves, commits);
    EXPECT_TRUE(rig.Progressions().empty());
    EXPECT_TRUE(announced.types.empty());
}

TEST(PerksUpgradeServiceTest, AnAdThatSucceedsAfterTheServiceIsDisposedPaysNothing) {
    PerksRig rig;
    rig.clicks.RaiseUpgradeButtonClickedEvent(EUpgradeType::Start, ECostType::ADS);
    // Disposed while the ad is still pending. The answer below arrives late, and the service must
    // no longer turn it into a level.
    rig.service.Dispose();

    rig.ads.Answer(true);

    EXPECT_EQ(rig.upgrades.GetPlayerUpgradeLevel(EUpgradeType::Start), 1);
}

TEST(PerksUpgradeServiceTest, OtherCostTypesFromTheHubAreIgnored) {
    PerksRig rig;
    // Plenty of money, so that a cost type wrongly treated as a Soft purchase would go through and
    // show up, instead of being hidden by an empty balance.
    rig.Soft().Earn(1000000);
    for (ECostType cost : {ECostType::FREE, ECostType::SKIPIT, ECostType::HARD, ECostType::NONE}) {
        rig.clicks.RaiseUpgradeButtonClickedEvent(EUpgradeType::Start, cost);
    }
    EXPECT_EQ(rig.upgrades.GetPlayerUpgradeLevel(EUpgradeType::Start), 1);
    EXPECT_TRUE(rig.ads.placements.empty());
    EXPECT_TRUE(rig.Progressions().empty());
}

TEST(PerksUpgradeServiceTest, AFreeUpgradeRaisesTheLevelsReportsFreeOnceAndAnnouncesNothing) {
    PerksRig rig;
    Announced announced(rig.service);
    const int commits = rig.store.saves;

    // Three levels in one call take Start from 1 to 4. They share a single commit and a single
    // report, which carries the final level and a price of 0.
    rig.service.UpgradeByFree(EUpgradeType::Start, 3);

    EXPECT_EQ(rig.upgrades.GetPlayerUpgradeLevel(EUpgradeType::Start), 4);
    EXPECT_EQ(rig.store.saves, commits + 1);
    EXPECT_EQ(rig.Progressions(), (std::vector<std::string>{"start 4 free 0 perks_view"}));
    EXPECT_TRUE(rig.spendReports.spends.empty());
    // Silence is part of the contract: PerkUpgraded is for bought perks, and the start-up catch-up
    // relies on free raises not raising it.
    EXPECT_TRUE(announced.types.empty());
}

TEST(PerksUpgradeServiceTest, ALevelThatFollowsTheCampaignIsNeverBoughtNorOffered) {
    PerksRig rig;
    // From here on the Limit level follows the campaign, so no purchase may write it.
    rig.limitSaved.enabled = false;
    rig.Soft().Earn(1000000);
    const double soft = rig.Soft().Amount();
    const int limit = rig.upgrades.GetPlayerUpgradeLevel(EUpgradeType::Limit);
    const int commits = rig.store.saves;
    Announced announced(rig.service);

    // All three ways to raise a level are tried in turn: Soft, an ad and a free upgrade. Money is
    // ample, so the refusal cannot come from the price.
    rig.clicks.RaiseUpgradeButtonClickedEvent(EUpgradeType::Limit, ECostType::SOFT);
    rig.clicks.RaiseUpgradeButtonClickedEvent(EUpgradeType::Limit, ECostType::ADS);
    rig.service.UpgradeByFree(EUpgradeType::Limit, 2);

    EXPECT_DOUBLE_EQ(rig.Soft().Amount(), soft);
    EXPECT_EQ(rig.upgrades.GetPlayerUpgradeLevel(EUpgradeType::Limit), limit);
    // A saved key would mean that a level had been written for a type that does not keep its own.
    EXPECT_FALSE(rig.store.HasKey("player-limit-level"));
    EXPECT_EQ(rig.store.saves, commits);
    EXPECT_TRUE(rig.ads.placements.empty());
    EXPECT_TRUE(rig.Progressions().empty());
    EXPECT_TRUE(announced.types.empty());
    // Looks at the row of the current Limit level. The perk must still be found there, so the row
    // shows it, but it must not be marked as the next one to unlock.
    Perks::PerkItemData perk;
    ASSERT_TRUE(rig.rows.Create(Perks::PerkIndexCalculator::GetIndexFromLevel(limit))
                    .TryGetPerkItemData(EUpgradeType::Limit, perk));
    EXPECT_FALSE(perk.IsTargetToUnlock);
}

}  // namespace
}  // namespace perks_tests
