// The pack groups built from the shipped templates: coin packs priced by the level, bought with gems
// in one commit before the popup, a shortage handed to the store route; gem packs one purchase at a
// time; starter packs locked once owned and hidden once all are; consumables hidden below their
// first level; and every gem pack refused by the stand-in facade.
#include <gtest/gtest.h>

#include <string>

#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/store/packs/BaseUIProductPacksGroupView.h"
#include "economy/store/packs/StorePacksRig.h"
#include "economy/store/packs/StoreRewardsIssueService.h"
#include "economy/store/packs/UIStarterPackProductStoreItem.h"
#include "economy/store/screen/BaseUIStoreGroupView.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"

namespace brevok::Store {
namespace {

using store_packs_tests::StorePacksFixture;

// Drives shipped group templates from click to result: a test sets the rig's fakes or balance
// rows, builds a group, shows it through SetupBeforeShow, clicks a button found by its path, then
// reads amounts, popups, analytics events and commits back from the rig. The container starts with
// the first group or service asked for, so the purchases facade has to be chosen before that,
// while balance rows, level and switches can change later and count from the next Show. An
// accepted purchase stays open until the test calls Complete or Fail on the fake, so the group can
// be examined in between.
class StorePackGroupsTest : public StorePacksFixture {
protected:
    // Can be called again on the same group: a second call makes the view read its switches, level
    // and balance rows afresh, which the hiding tests rely on.
    BaseUIStoreGroupView& Show(platform::GameObject& group, const std::string& placement = "store") {
        auto* view = group.GetComponent<BaseUIStoreGroupView>();
        EXPECT_NE(view, nullptr);
        view->SetupBeforeShow(placement, false);
        return *view;
    }
    static std::string TextOf(platform::GameObject& root, const std::string& path) {
        auto* text = platform::FindPart<platform::Text>(root, path);
        return text == nullptr ? "<none>" : text->DisplayedText();
    }
    // Passes on Click's own result. True means the click was taken, not that anything was sold: a
    // coin pack the player cannot afford still returns true.
    static bool Press(platform::GameObject& root, const std::string& path) {
        auto* button = platform::FindPart<platform::Button>(root, path);
        EXPECT_NE(button, nullptr) << path;
        return button != nullptr && button->Click();
    }
    // Starts the container if nothing has yet. The id must be one of the currencies the rig
    // configures, because the result is dereferenced unchecked.
    Quenby::Currencies::Currency& Currency(const char* id) {
        return *Get<Quenby::Currencies::CurrencyManager>().GetCurrency(id);
    }
    // Counts shop_buy events since the test began, so tests with several purchases compare running
    // totals.
    int ShopBuys() { return static_cast<int>(analytics.wrapper.Named("shop_buy").size()); }
};

// Groups are named after their group ids and items after their item ids, so scripts find them. (The
// Hard and Soft groups also hold the store screen's extra items, which the game's own run checks.)
TEST_F(StorePackGroupsTest, TheShippedGroupTemplatesBuildAndShowWithoutAWarning) {
    struct Case {
        const char* file;
        const char* groupId;
        const char* firstItem;
    };
    const Case cases[] = {
        {"starter_packs_group", "StarterPacks", "items/starter_pack/buy"},
        {"skipit_packs_group", "Skipit", "items/skipit_pack_2/buy"},
        {"supply_packs_group", "Supply", "items/supply_pack_2/buy"},
        {"consumables_group", "Consumables", "items/consumables/buy"},
    };
    // Opened before the groups are built, so warnings from parsing, creating and injecting the
    // templates count as well as those from showing them.
    testing_support::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        platform::GameObject& group = MakeGroup(c.file);
        BaseUIStoreGroupView& view = Show(group);

        EXPECT_EQ(group.Name(), c.groupId);
        EXPECT_EQ(view.GroupId(), c.groupId);
        EXPECT_NE(platform::FindPart<platform::Button>(group, c.firstItem), nullptr);
        EXPECT_TRUE(group.ActiveSelf());
    }
    EXPECT_TRUE(log.Warnings().empty()) << testing::PrintToString(log.Warnings());
    EXPECT_TRUE(log.Errors().empty()) << testing::PrintToString(log.Errors());
}

TEST_F(StorePackGroupsTest, ACoinPackSellsTheLevelsSoftTimesItsFactorInOneCommitBeforeThePopup) {
    // One row only: factor 3 at the rig's soft rate of 150 gives 3 * 150 = 450 coins, for 20 of
    // the 100 Hard the player starts with.
    storeItems.SoftPacks().SetBalance(
        {{"soft_pack_1", 3, app::ECostType::HARD, 20, EStoreItemBadgeType::NONE}});
    platform::GameObject& group = MakeGroup("soft_packs_group");
    Show(group);
    EXPECT_EQ(TextOf(group, "items/soft_pack_1/quantity"), "450");
    // The template has more slots than the balance has rows, and a slot without a row is switched
    // off.
    EXPECT_FALSE(group.Find("items/soft_pack_2")->ActiveSelf());
    // Taken after the group is built and shown, so only commits caused by the click are counted.
    const int savesBefore = store.live.saves;

    ASSERT_TRUE(Press(group, "items/soft_pack_1/buy"));

    EXPECT_EQ(Currency("Soft").Amount(), 450);
    EXPECT_EQ(Currency("Hard").Amount(), 80);
    ASSERT_EQ(rewardsView.shown.size(), 1u);
    EXPECT_EQ(rewardsView.shown[0].reward.RewardAmount, 450);
    // The popup comes after the one commit that holds both the spend and the grant.
    EXPECT_EQ(rewardsView.shown[0].savesBefore, savesBefore + 1);
    // Amounts as the last commit stored them, Hard first: 100 - 20 = 80 and 0 + 450 = 450. Had the
    // spend and the grant been saved apart, the count above would be higher.
    EXPECT_EQ(rewardsView.shown[0].committed, (std::pair<std::string, std::string>{"80", "450"}));
    EXPECT_EQ(ShopBuys(), 1);
}

TEST_F(StorePackGroupsTest, ACoinPackWithTooLittleHardSpendsNothingAndOpensTheHardGroup) {
    // The price of 120 is above the starting 100 Hard, so the purchase is 20 short.
    storeItems.SoftPacks().SetBalance(
        {{"soft_pack_1", 3, app::ECostType::HARD, 120, EStoreItemBadgeType::NONE}});
    platform::GameObject& group = MakeGroup("soft_packs_group");
    Show(group);

    ASSERT_TRUE(Press(group, "items/soft_pack_1/buy"));

    EXPECT_EQ(Currency("Hard").Amount(), 100);
    EXPECT_EQ(Currency("Soft").Amount(), 0);
    EXPECT_TRUE(rewardsView.shown.empty());
    // The route gets the id of the currency that is short, not of the one being bought, and no
    // preference for the ministore.
    EXPECT_EQ(route.opened, (std::vector<std::pair<std::string, bool>>{{"Hard", false}}));
    EXPECT_EQ(ShopBuys(), 0);
}

TEST_F(StorePackGroupsTest, AGrantOfAnUnknownCurrencySpendsAndShowsNothing) {
    testing_support::LogCapture log;
    // Read before the container starts, which happens inside the call below, so the equality at
    // the end also requires that starting it commits nothing.
    const int savesBefore = store.live.saves;

    // Gold is not among the rig's currencies. The spend of 20 Hard is affordable, so the unknown
    // reward is the only ground for refusal, and the grant has to be checked before the cost is
    // taken.
    const bool granted = Get<StoreRewardsIssueService>().IssueCurrencyReward(
        "Gold", 50, "Soft", "soft_pack_1", &Currency("Hard"), 20, "store");

    EXPECT_FALSE(granted);
    EXPECT_EQ(Currency("Hard").Amount(), 100);
    EXPECT_TRUE(rewardsView.shown.empty());
    EXPECT_EQ(store.live.saves, savesBefore);
}

TEST_F(StorePackGroupsTest, SupplyPacksSellTheirRewardAndHideWhileTheSupplyCurrencyIsOff) {
    platform::GameObject& group = MakeGroup("supply_packs_group");
    Show(group);
    // Reward and price come from the shipped store config, as no balance is set here: 100 Supply
    // for 15 Hard, leaving 100 - 15 = 85.
    ASSERT_TRUE(Press(group, "items/supply_pack_1/buy"));
    EXPECT_EQ(Currency("Supply").Amount(), 100);
    EXPECT_EQ(Currency("Hard").Amount(), 85);

    // Flipping the switch does nothing visible by itself; the group hides when it is next shown.
    supply.enabled = false;
    Show(group);

    EXPECT_FALSE(group.ActiveSelf());
}

TEST_F(StorePackGroupsTest, GemPacksRunOnePurchaseAtATime) {
    purchases.prices = {{"brevok.hard_80", "$0.99"}};
    platform::GameObject& group = MakeGroup("hard_packs_group");
    Show(group, "store_screen");
    EXPECT_EQ(TextOf(group, "items/hard_pack_1/buy/price"), "$0.99");

    // Results of these clicks are ignored on purpose: what matters is how many purchases reach the
    // facade, and the second click must not add one.
    Press(group, "items/hard_pack_1/buy");
    Press(group, "items/hard_pack_2/buy");
    ASSERT_EQ(purchases.started.size(), 1u);
    EXPECT_EQ(purchases.started[0], (std::pair<std::string, std::string>{"brevok.hard_80", "store_screen"}));

    // Another group's purchase leaves this one running.
    purchases.Complete("brevok.skipit_5");
    // Still refused, since the product that completed is not the one this group is waiting for; no
    // shop_buy is reported for it either.
    Press(group, "items/hard_pack_2/buy");
    EXPECT_EQ(purchases.started.size(), 1u);
    EXPECT_EQ(ShopBuys(), 0);

    // Completes with the fake's default placement "store" although the purchase began from
    // "store_screen", so the group has to recognise it by product id.
    purchases.Complete("brevok.hard_80");
    EXPECT_EQ(ShopBuys(), 1);
    Press(group, "items/hard_pack_2/buy");
    EXPECT_EQ(purchases.started.size(), 2u);

    // The second pack's product. A failure frees the group just as a completion does, but adds no
    // shop_buy, so the total stays at 1.
    purchases.Fail("brevok.hard_500");
    Press(group, "items/hard_pack_3/buy");
    EXPECT_EQ(purchases.started.size(), 3u);
    EXPECT_EQ(ShopBuys(), 1);
}

TEST_F(StorePackGroupsTest, AGemPackShowsItsCatalogPriceAndItsFirstMatchingPayout) {
    Quenby::Purchases::ProductPayoutsData payouts;
    // Order matters: the item payout is passed over as not being a currency, 550 is the first Hard
    // payout and is shown, and the later 50 is neither added nor shown.
    payouts.Payouts = {{Quenby::Purchases::EProductPayoutType::Item, "no_ads", 1.0, "no_ads"},
                       {Quenby::Purchases::EProductPayoutType::Currency, "Hard", 550.0, ""},
                       {Quenby::Purchases::EProductPayoutType::Currency, "Hard", 50.0, ""}};
    purchases.prices = {{"brevok.hard_500", "4,99 EUR"}};
    purchases.contents = {{"brevok.hard_500", payouts}};
    platform::GameObject& group = MakeGroup("hard_packs_group");

    Show(group);

    EXPECT_EQ(TextOf(group, "items/hard_pack_2/buy/price"), "4,99 EUR");
    EXPECT_EQ(TextOf(group, "items/hard_pack_2/amount"), "550");
    // A product the catalogue does not know keeps the template's texts.
    EXPECT_EQ(TextOf(group, "items/hard_pack_1/amount"), "80");
}

TEST_F(StorePackGroupsTest, APurchaseThatCannotStartFreesTheGroupAtOnce) {
    purchases.accepts = false;
    platform::GameObject& group = MakeGroup("hard_packs_group");
    // The cast holds because the root of this template carries a product packs view; IsPurchasing
    // is not on the base type.
    auto& view = static_cast<BaseUIProductPacksGroupView&>(Show(group));

    Press(group, "items/hard_pack_1/buy");
    Press(group, "items/hard_pack_1/buy");

    // The fake records an attempt before refusing it, so two entries prove the first refusal did
    // not leave the group locked against the second click.
    EXPECT_EQ(purchases.started.size(), 2u);
    EXPECT_FALSE(view.IsPurchasing());
}

TEST_F(StorePackGroupsTest, StarterPacksLockOwnedProductsAndHideWhenAllAreOwned) {
    // Three rows with the first two owned: the group stays visible because p.c can still be
    // bought.
    storeItems.StarterPacks().SetBalance({{"a", 0, app::ECostType::REAL, "p.a", EStoreItemBadgeType::NONE},
                                          {"b", 0, app::ECostType::REAL, "p.b", EStoreItemBadgeType::NONE},
                                          {"c", 0, app::ECostType::REAL, "p.c", EStoreItemBadgeType::NONE}});
    purchases.owned = {"p.a", "p.b"};
    platform::GameObject& group = MakeGroup("starter_packs_group");
    // The same widget is reused when the rows change, so this pointer serves both halves of the
    // test.
    auto* widget = group.Find("items/starter_pack")->GetComponent<UIStarterPackProductStoreItem>();

    Show(group);
    EXPECT_TRUE(group.ActiveSelf());
    EXPECT_EQ(widget->ProductId(), "p.a");
    EXPECT_TRUE(widget->IsPurchased());

    // With the owned rows gone, the slot that held p.a now holds p.c and has to lose its lock.
    storeItems.StarterPacks().SetBalance({{"c", 0, app::ECostType::REAL, "p.c", EStoreItemBadgeType::NONE}});
    Show(group);
    EXPECT_FALSE(widget->IsPurchased());
    Press(group, "items/starter_pack/buy");
    // The fake marks p.c as owned before it announces the completion, so the group finds nothing
    // left to sell and hides without another Show.
    purchases.Complete("p.c");

    EXPECT_FALSE(group.ActiveSelf());
    EXPECT_EQ(ShopBuys(), 1);
}

TEST_F(StorePackGroupsTest, TheConsumablePackIsHiddenBelowItsFirstLevelAndSellsTheLevelsProduct) {
    // Each row starts at its level and holds until the next: level 4 is below 5 and has no row,
    // while level 25 is past 20 and gets p.c20, not p.c5.
    storeItems.Consumables().SetBalance(
        {{5, {"c5", 0, app::ECostType::REAL, "p.c5", EStoreItemBadgeType::NONE}},
         {20, {"c20", 0, app::ECostType::REAL, "p.c20", EStoreItemBadgeType::NONE}}});
    platform::GameObject& group = MakeGroup("consumables_group");
    // Having no pack for the level is a normal state, so the hidden case must not log an error.
    testing_support::LogCapture log;
    level.level = 4;
    Show(group);
    EXPECT_FALSE(group.ActiveSelf());

    level.level = 25;
    Show(group);
    Press(group, "items/consumables/buy");

    EXPECT_TRUE(group.ActiveSelf());
    ASSERT_EQ(purchases.started.size(), 1u);
    EXPECT_EQ(purchases.started[0].first, "p.c20");
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(StorePackGroupsTest, SkipTokenPacksShowOnlyWhileSkipTokensAreInPlay) {
    platform::GameObject& group = MakeGroup("skipit_packs_group");
    skipits.enabled = false;
    Show(group);
    EXPECT_FALSE(group.ActiveSelf());

    skipits.enabled = true;
    Show(group);
    EXPECT_TRUE(group.ActiveSelf());
}

class UnavailablePurchasesGroupTest : public StorePacksFixture {
protected:
    // The fixture's base is complete by now and no group exists yet, so the container will bind
    // this facade when it starts.
    UnavailablePurchasesGroupTest() { facade = &unavailable; }
};

TEST_F(UnavailablePurchasesGroupTest, AGemPackIsRefusedAsNotAvailableAndChangesNothing) {
    testing_support::LogCapture log;
    platform::GameObject& group = MakeGroup("hard_packs_group");
    auto* view = group.GetComponent<BaseUIProductPacksGroupView>();
    view->SetupBeforeShow("store", false);
    const int savesBefore = store.live.saves;

    // The button itself works and takes the click; the refusal comes from the facade behind it.
    ASSERT_TRUE(platform::FindPart<platform::Button>(group, "items/hard_pack_1/buy")->Click());

    // A refused start must not leave the group waiting for a result that will not come.
    EXPECT_FALSE(view->IsPurchasing());
    EXPECT_EQ(
        log.Count(
            platform::LogLevel::Warning,
            "UnavailablePurchasesFacade->InitializePurchase: purchases are not available in this build"),
        1);
    EXPECT_EQ(store.live.saves, savesBefore);
    EXPECT_TRUE(analytics.wrapper.Named("shop_buy").empty());
}

}  // namespace
}  // namespace brevok::Store
