// Which cards a rewarded ad pays for: the mode chosen at start and the SMART target.
#include <gtest/gtest.h>

#include "core_upgrades/core/model/CoreUpgradesSaveLoad.h"
#include "core_upgrades/core/support/CoreUpgradesRig.h"
#include "economy/currencies/Currency.h"
#include "support/LogCapture.h"

namespace core_upgrades_testing {
namespace {

using brevok::CoreUpgrades::SmartAdsModeStrategy;

// Plays purchases and currency gains against a test rig, then checks which card may be paid for
// with an ad. The SmartRig tests seed levels, a saved target and prices, call Build(), and act
// through the upgrade service or a currency. They judge the result by the card allowed, the target
// in the store and the number of StrategyUpdated calls. The remaining tests cover a target dropped
// on stage completion or on load, the choice of the active mode, and the modes the factory
// refuses.
constexpr int Cheap = 50;
constexpr int Dear = 500;

// Against the rig's 100 Soft a price of 50 can be paid and 500 cannot, so the flag alone settles
// whether a card is affordable.
int Price(bool affordable) {
    return affordable ? Cheap : Dear;
}

// SMART over levels 3, 3, 2 in stage 0 with 100 Soft; prices flat per type.
struct SmartRig {
    SmartRig(bool startAffordable, bool spawnAffordable, bool limitAffordable,
             EUpgradeType savedTarget = EUpgradeType::None) {
        // All three levels lie in stage 0, so the start-up levelling inside Build() raises nothing
        // and the tests begin from exactly 3, 3, 2.
        rig.SetLevels(3, 3, 2);
        rig.store.SetInt("core_upgrades.smart_ad_upgrade_type", static_cast<int>(savedTarget));
        rig.SetFlatPrices(Price(startAffordable), Price(spawnAffordable), Price(limitAffordable));
        rig.Build();
    }
    // Asks about each card in turn and returns the first one allowed, or None when no card is.
    [[nodiscard]] EUpgradeType Target() {
        for (EUpgradeType type : {EUpgradeType::Start, EUpgradeType::Spawn, EUpgradeType::Limit}) {
            if (rig.adsMode->CanBeShownWithAds(type)) {
                return type;
            }
        }
        return EUpgradeType::None;
    }
    CoreUpgradesRig rig;
};

TEST(CoreUpgradesAdsModeTest, SmartPicksTheBoughtCardElseTheHighestLowerUnaffordableOne) {
    struct Case {
        const char* name;
        bool affordable[3];
        EUpgradeType expected;
    };
    // The purchase makes the levels 4, 3, 2, and the search goes down from the bought card. In the
    // second row Start costs 50 and is skipped, so Spawn at 500 becomes the target.
    const Case cases[] = {
        {"the bought card's next level is dear: it is the ad card",
         {false, false, false},
         EUpgradeType::Start},
        {"the bought card is affordable: the second type at level 3",
         {true, false, false},
         EUpgradeType::Spawn},
        {"the second is affordable too: the third at level 2", {true, true, false}, EUpgradeType::Limit},
        {"all affordable: no card, an old target is cleared", {true, true, true}, EUpgradeType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmartRig smart(c.affordable[0], c.affordable[1], c.affordable[2], EUpgradeType::Limit);
        // The saved Limit target holds after Build() even in the last row, where Limit costs 50
        // and could be paid with Soft. Only the purchase below makes SMART choose again.
        ASSERT_EQ(smart.Target(), EUpgradeType::Limit);
        int updates = 0;
        smart.rig.adsMode->StrategyUpdated.Subscribe([&] { ++updates; });

        // The purchase is made at a cost of 0, so the balance stays at 100 and the affordability
        // flags still hold when the new target is picked.
        ASSERT_TRUE(smart.rig.service->Upgrade(EUpgradeType::Start, ECostType::SOFT, 0));

        EXPECT_EQ(smart.Target(), c.expected);
        EXPECT_EQ(smart.rig.store.GetInt("core_upgrades.smart_ad_upgrade_type"),
                  static_cast<int>(c.expected));
        // One purchase gives exactly one notification, whether it sets a new target or clears the
        // old one.
        EXPECT_EQ(updates, 1);
    }
}

TEST(CoreUpgradesAdsModeTest, AnAdUpgradeClearsTheTargetWhileSkipitAndFreeKeepIt) {
    struct Case {
        ECostType costType;
        EUpgradeType expected;
    };
    const Case cases[] = {
        {ECostType::ADS, EUpgradeType::None},
        {ECostType::SKIPIT, EUpgradeType::Start},
        {ECostType::FREE, EUpgradeType::Start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(app::CostTypeExtensions::MemberName(c.costType));
        SmartRig smart(false, false, false);
        // With every price at 500 this purchase makes Start the target, which gives each cost type
        // below the same target to clear or keep.
        ASSERT_TRUE(smart.rig.service->Upgrade(EUpgradeType::Start, ECostType::SOFT, 0));
        ASSERT_EQ(smart.Target(), EUpgradeType::Start);
        int updates = 0;
        smart.rig.adsMode->StrategyUpdated.Subscribe([&] { ++updates; });

        ASSERT_TRUE(smart.rig.service->Upgrade(EUpgradeType::Start, c.costType,
                                               c.costType == ECostType::FREE ? 0 : 1));

        EXPECT_EQ(smart.Target(), c.expected);
        // The notification also comes when the target is kept, so a subscriber cannot take it as
        // proof of a change.
        EXPECT_EQ(updates, 1);
    }
}

// The clear is written for the commit of whatever raised the balance (a grant), never committed half
// way through it.
TEST(CoreUpgradesAdsModeTest, SoftThatNowPaysForTheTargetClearsItInTheCurrencyChangesCommit) {
    SmartRig smart(false, false, false);
    ASSERT_TRUE(smart.rig.service->Upgrade(EUpgradeType::Start, ECostType::SOFT, 0));
    int updates = 0;
    smart.rig.adsMode->StrategyUpdated.Subscribe([&] { ++updates; });

    // Read after the purchase, so that only a save made during the two Earn calls could change the
    // count.
    const int saves = smart.rig.store.saves;
    smart.rig.currencies.GetCurrency("Soft")->Earn(100.0);
    EXPECT_EQ(smart.Target(), EUpgradeType::Start) << "200 still does not pay 500";
    // The balance goes 100, 200, 500. Reaching the price exactly is enough to clear the target.
    smart.rig.currencies.GetCurrency("Soft")->Earn(300.0);

    EXPECT_EQ(smart.Target(), EUpgradeType::None);
    EXPECT_EQ(updates, 1);
    // The default of -1 tells a stored 0 (None) from a missing key.
    EXPECT_EQ(smart.rig.store.GetInt("core_upgrades.smart_ad_upgrade_type", -1), 0);
    EXPECT_EQ(smart.rig.store.saves, saves);
}

TEST(CoreUpgradesAdsModeTest, CompletingTheStageClearsTheTarget) {
    CoreUpgradesRig rig;
    rig.SetLevels(6, 6, 5);
    rig.SetFlatPrices(Dear, Dear, Dear);
    rig.store.SetInt("core_upgrades.smart_ad_upgrade_type", static_cast<int>(EUpgradeType::Limit));
    rig.Build();

    // Limit goes from 5 to 6, the last level of stage 0, and the other two are there already. A
    // SKIPIT upgrade keeps the target otherwise and all prices stay at 500, so it is the end of
    // the stage that clears it.
    ASSERT_TRUE(rig.service->Upgrade(EUpgradeType::Limit, ECostType::SKIPIT, 1));

    EXPECT_FALSE(rig.adsMode->CanBeShownWithAds(EUpgradeType::Limit));
    EXPECT_EQ(rig.store.GetInt("core_upgrades.smart_ad_upgrade_type"), 0);
}

TEST(CoreUpgradesAdsModeTest, ASavedTargetThatIsNoLongerConfiguredIsDropped) {
    CoreUpgradesRig rig;
    rig.store.SetInt("core_upgrades.smart_ad_upgrade_type", static_cast<int>(EUpgradeType::Speed));

    // The strategy is built directly on the rig's parts, without Build(), so the stored Speed
    // value meets nothing but the strategy itself.
    SmartAdsModeStrategy strategy{rig.items, rig.wrapper, rig.stages, rig.store};

    EXPECT_FALSE(strategy.HasTargetUpgrade());
    EXPECT_FALSE(strategy.CanBeShownWithAds(EUpgradeType::Speed));
    EXPECT_EQ(rig.store.GetInt("core_upgrades.smart_ad_upgrade_type", -1), 0);
}

TEST(CoreUpgradesAdsModeTest, TheModeIsTheConfiguredOneWithRewardedAdsElseTheFallback) {
    struct Case {
        const char* name;
        ECoreUpgradesAdsMode configured;
        bool rewardedAds;
        ECoreUpgradesAdsMode active;
        bool dearCardByAd;
    };
    const Case cases[] = {
        {"ALWAYS with ads", ECoreUpgradesAdsMode::ALWAYS, true, ECoreUpgradesAdsMode::ALWAYS, true},
        {"NEVER with ads", ECoreUpgradesAdsMode::NEVER, true, ECoreUpgradesAdsMode::NEVER, false},
        {"ALWAYS without ads: the fallback NEVER", ECoreUpgradesAdsMode::ALWAYS, false,
         ECoreUpgradesAdsMode::NEVER, false},
        {"a refused mode: NEVER, logged", ECoreUpgradesAdsMode::NONE, true, ECoreUpgradesAdsMode::NEVER,
         false},
        {"a value outside the enumeration: NEVER, logged", static_cast<ECoreUpgradesAdsMode>(25), true,
         ECoreUpgradesAdsMode::NEVER, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoreUpgradesRig rig;
        rig.config = MakeConfig(5, {}, {}, c.configured);
        rig.rewardedAds.enabled = c.rewardedAds;
        testing_support::LogCapture log;

        // The config, the ads switch and the log capture must all be set before this call, because
        // the mode is chosen and a refusal logged inside it.
        rig.Build();

        EXPECT_EQ(rig.adsMode->ActiveAdsMode(), c.active);
        EXPECT_EQ(rig.adsMode->CanBeShownWithAds(EUpgradeType::Spawn), c.dearCardByAd);
        // Falling back for want of rewarded ads is not an error: ALWAYS without ads ends up as
        // NEVER with nothing logged, while NONE and 25 each log once.
        const bool refused = !brevok::CoreUpgrades::CoreUpgradesAdsModeExtensions::IsSupported(c.configured);
        EXPECT_EQ(log.Count(platform::LogLevel::Error, "CoreUpgradesAdsModeController->Setup"),
                  refused ? 1 : 0);
    }
}

TEST(CoreUpgradesAdsModeTest, TheFactoryRefusesNoneAndValuesOutsideTheEnumeration) {
    CoreUpgradesRig rig;
    rig.Build();

    EXPECT_THROW(
        {
            try {
                (void)rig.factory.Create(ECoreUpgradesAdsMode::NONE);
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "NONE is not supported in AdsModeStrategyFactory");
                // Rethrown so that the outer EXPECT_THROW still sees the exception after its text
                // has been checked.
                throw;
            }
        },
        std::invalid_argument);
    // A value with no name gives out_of_range where NONE gives invalid_argument. Neither type
    // derives from the other, so a handler for one does not catch the other.
    EXPECT_THROW((void)rig.factory.Create(static_cast<ECoreUpgradesAdsMode>(7)), std::out_of_range);
}

}  // namespace
}  // namespace core_upgrades_testing
