// Selling a daily slot: the exact balance buys it once, a second tap is refused and spends nothing,
// a short balance or an empty slot changes nothing, and the spend, the mark and the fragments reach
// the store in one commit.
#include <gtest/gtest.h>

#include "economy/currencies/Currency.h"
#include "economy/store/daily/DailySlotPurchaseService.h"
#include "economy/store/daily/DailySlotsStoreGroupRewardsController.h"
#include "economy/currencies/CurrencySavesStorage.h"
#include "skins/store/daily/DailySlotsRig.h"
#include "skins/support/CommitTrackingStore.h"
#include "support/LogCapture.h"

namespace brevok::Store {
namespace {

using daily_slots_testing::DailySlotsJson;
using daily_slots_testing::DailySlotsRig;
using project::Rewards::ERewardType;
using project::Rewards::RewardEntityData;

// Sells slots through DailySlotPurchaseService over a store that tracks its commits. A test draws
// a reward with Roll, passes it with the slot's config to Purchase, and then looks at the result,
// the balance, the purchase mark, the saved fragments and the shop_buy events. The prices are set
// against a starting balance of 10: slot 1 costs exactly that, slot 2 costs twice as much.
const std::string Slots = R"([
  {"item_id": "daily_slot_1", "cost_type": "HARD", "price": 10, "rewards": [
    {"reward_type": "SKIN_FRAGMENTS", "target": "COMMON", "weight": 1, "amount": 10}]},
  {"item_id": "daily_slot_2", "cost_type": "HARD", "price": 20, "rewards": [
    {"reward_type": "SKIN_FRAGMENTS", "target": "EPIC", "weight": 1, "amount": 4}]}])";

class DailySlotPurchaseServiceTest : public ::testing::Test {
protected:
    // The rig starts in the constructor body, after the members below are built, so the helpers
    // can resolve services from it.
    DailySlotPurchaseServiceTest() { _rig.Start(); }

    const DailySlotConfig& Slot(const char* id) {
        return _rig.Get<DailySlotsStoreGroupRewardsController>().FindSlotConfig(id);
    }
    RewardEntityData Roll(const char* id) {
        return _rig.Get<DailySlotsStoreGroupRewardsController>().GetRollForItem(id, false);
    }
    DailySlotPurchaseService& Service() { return _rig.Get<DailySlotPurchaseService>(); }
    double Hard() { return _rig.Get<Quenby::Currencies::CurrencyManager>().GetCurrency("Hard")->Amount(); }
    int Fragments(const std::string& skinId) { return _store.GetInt("skin_fragments_" + skinId, 0); }
    std::size_t ShopBuys() { return _rig.economy->analytics.wrapper.Named("shop_buy").size(); }

    testing_support::LogCapture _log;
    skins_testing::CommitTrackingStore _store;
    DailySlotsRig _rig{_store, DailySlotsJson(Slots)};
};

TEST_F(DailySlotPurchaseServiceTest, TheExactBalanceBuysTheSlotOnceAndASecondTapSpendsNothing) {
    const RewardEntityData reward = Roll("daily_slot_1");
    // Taken before the sale, so the later check measures the gain of 10 and does not depend on
    // what the skin started with.
    const int before = Fragments(reward.RewardId);

    const auto first = Service().Purchase(Slot("daily_slot_1"), reward, "store");
    const auto second = Service().Purchase(Slot("daily_slot_1"), reward, "store");

    EXPECT_EQ(first, EDailySlotPurchaseResult::Purchased);
    // The balance is already 0 here, so a check of the balance first would have answered
    // NotEnough. The purchase mark takes precedence.
    EXPECT_EQ(second, EDailySlotPurchaseResult::AlreadyPurchased);
    EXPECT_DOUBLE_EQ(Hard(), 0.0);
    EXPECT_EQ(Fragments(reward.RewardId), before + 10);
    EXPECT_TRUE(_rig.Get<DailySlotsStoreGroupDataProvider>().IsPurchased("daily_slot_1"));
    EXPECT_FALSE(_rig.Get<DailySlotsStoreGroupDataProvider>().IsPurchased("daily_slot_2"));
    // The refused tap sends no shop_buy, and the assertion guards front() below.
    ASSERT_EQ(ShopBuys(), 1u);
    const auto buy = _rig.economy->analytics.wrapper.Named("shop_buy").front();
    EXPECT_EQ(buy.parameters.at("item_id"), "daily_slot_1");
    EXPECT_EQ(buy.parameters.at("category"), "DailySlots");
    EXPECT_EQ(buy.parameters.at("purch_type"), "hard");
    EXPECT_EQ(_rig.economy->analytics.wrapper.Named("item_receive").back().parameters.at("type"), "DailySlots");
}

TEST_F(DailySlotPurchaseServiceTest, AShortBalanceOrAnEmptySlotChangesNothing) {
    const struct {
        const char* id;
        bool empty;
        EDailySlotPurchaseResult result;
    } cases[] = {{"daily_slot_2", false, EDailySlotPurchaseResult::NotEnough},
                 {"daily_slot_1", true, EDailySlotPurchaseResult::NoReward}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // A default-constructed reward plays the slot for which nothing was drawn.
        const RewardEntityData reward = c.empty ? RewardEntityData{} : Roll(c.id);

        EXPECT_EQ(Service().Purchase(Slot(c.id), reward, "store"), c.result);

        EXPECT_DOUBLE_EQ(Hard(), 10.0);
        EXPECT_FALSE(_rig.Get<DailySlotsStoreGroupDataProvider>().IsPurchased(c.id));
        EXPECT_EQ(Fragments("fort"), 0);
        // The fixture is shared by both rows, so a change left by the first would also show in the
        // second.
        EXPECT_EQ(ShopBuys(), 0u);
    }
}

TEST_F(DailySlotPurchaseServiceTest, TheSpendTheMarkAndTheFragmentsAreCommittedTogether) {
    const RewardEntityData reward = Roll("daily_slot_1");
    // Commits what the draw left pending before the hook is set, so the first recorded commit
    // comes from the purchase.
    _store.Save();
    std::vector<std::tuple<double, int, int>> commits;
    // The hook reads the committed copy and not the live values, which would show changes that
    // were not yet saved. The default of -1 keeps a missing balance apart from one spent down to
    // 0.
    _store.onSave = [&] {
        commits.emplace_back(
            Quenby::Currencies::CurrencySavesStorage::ReadSaved(_store.committed, "Currency_Hard", -1.0),
            _store.committed.GetInt("store.daily_slots.daily_slot_1.purchased", 0),
            _store.committed.GetInt("skin_fragments_" + reward.RewardId, 0));
    };

    ASSERT_EQ(Service().Purchase(Slot("daily_slot_1"), reward, "store"), EDailySlotPurchaseResult::Purchased);

    ASSERT_FALSE(commits.empty());
    // The first commit must already hold the three changes. Saving the spend on its own would put
    // (0.0, 0, 0) in front, even if a later commit completed it.
    EXPECT_EQ(commits.front(), std::make_tuple(0.0, 1, 10));
}

}  // namespace
}  // namespace brevok::Store
