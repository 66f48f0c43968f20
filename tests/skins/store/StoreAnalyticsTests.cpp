// Store purchase reports and the skin collection's analytics, through the recording back end.
#include <gtest/gtest.h>

#include "economy/store/StoreAnalytics.h"
#include "platform/store/InMemorySettingsStore.h"
#include "skins/skin_system/SkinsFragmentsAnalyticsHandler.h"
#include "skins/support/GameEconomyRig.h"
#include "support/LogCapture.h"

namespace brevok::Store {
namespace {

// Calls the analytics handlers directly and reads back what the recording wrapper collected in
// sent. Nothing is bought here: the first test pins the order and parameters of the purchase
// events, the second the armory strings built from the fragments a player holds. Both clear sent
// after their preparations, so that only the tracked calls are counted.
class StoreAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { _rig.Start(); }

    testing_support::LogCapture _log;
    platform::InMemorySettingsStore _store;
    skins_testing::GameEconomyRig _rig{_store};
};

TEST_F(StoreAnalyticsTest, ACoinPackForGemsReportsItemSpendAndPurchaseInOrder) {
    _rig.analytics.wrapper.sent.clear();

    _rig.Get<StoreAnalyticsHandler>().TrackSoftPackPurchase("Soft", "soft_pack_1", app::ECostType::HARD, 40,
                                                            "store");
    _rig.Get<StoreAnalyticsHandler>().TrackStarterPackPurchase("StarterPacks", "brevok.starter");

    const auto& sent = _rig.analytics.wrapper.sent;
    // The coin pack sends three events and the starter pack one. The assertion stops the test
    // before a shorter list is indexed.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].name, "item_receive");
    EXPECT_EQ(sent[0].parameters.at("cost"), "40");
    EXPECT_EQ(sent[0].parameters.at("cost_type"), "hard");
    EXPECT_EQ(sent[0].parameters.at("amount"), "1");
    EXPECT_EQ(sent[1].name, "hard_currency");
    // A spend is reported as a negative change, so the price of 40 becomes -40, while the cost in
    // item_receive stays positive.
    EXPECT_EQ(sent[1].parameters.at("value"), "-40");
    EXPECT_EQ(sent[2].name, "shop_buy");
    EXPECT_EQ(sent[2].parameters.at("purch_type"), "hard");
    EXPECT_EQ(sent[2].parameters.at("category"), "Soft");
    EXPECT_EQ(sent[3].parameters.at("purch_type"), "real");
    EXPECT_EQ(sent[3].parameters.at("item_id"), "brevok.starter");
}

TEST_F(StoreAnalyticsTest, TheArmoryBalanceListsCardSkinsHoldingFragments) {
    _rig.level.Set(10);
    auto& collection = _rig.Get<Quenby::SkinSystem::SkinsConfigsCollection>();
    // The 3 fragments are really earned here, because ArmoryBalance reports holdings and not
    // tracked deltas.
    ASSERT_TRUE(
        _rig.Get<Skins::FragmentsController>().TryEarnFor(*collection.FindSkin("knight"), 3, "test", 0, ""));
    auto& handler = _rig.Get<Skins::SkinsFragmentsAnalyticsHandler>();
    _rig.analytics.wrapper.sent.clear();

    // A delta of 0 is left out: chief does not appear in armory_id, and one event is sent for the
    // whole list.
    const std::pair<const Quenby::SkinSystem::Skin*, int> deltas[] = {{collection.FindSkin("knight"), 2},
                                                                      {collection.FindSkin("chief"), 0}};
    handler.TrackEarnCardsCurrencyEvent(deltas);
    _rig.Get<Skins::SkinsInventoryAnalytics>().TrackArmoryTake(*collection.FindSkin("chief"), 2);

    // The balance stays at the 3 fragments held, while the event below carries the delta of 2.
    // Tracking an earning does not grant it.
    EXPECT_EQ(handler.ArmoryBalance(), "fighter/knight:3");
    auto cards = _rig.analytics.wrapper.Named("cards_currency");
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].parameters["armory_id"], "fighter/knight:2");
    EXPECT_EQ(_rig.analytics.wrapper.Named("armory_action").at(0).parameters["cards_used"], "-1");
}

}  // namespace
}  // namespace brevok::Store
