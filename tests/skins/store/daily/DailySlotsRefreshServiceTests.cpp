// The daily slots' paid refresh: the accepted payments, a refresh that redraws and is claimed until
// local midnight (noticed by the watcher within a second), and saved states of another day or
// that do not parse.
#include <gtest/gtest.h>

#include "economy/store/daily/DailySlotsRefreshService.h"
#include "economy/store/daily/DailySlotsStoreGroupDataProvider.h"
#include "platform/store/InMemorySettingsStore.h"
#include "skins/store/daily/DailySlotsRig.h"
#include "support/LogCapture.h"

namespace brevok::Store {
namespace {

using app::ECostType;
using daily_slots_testing::DailySlotsJson;
using daily_slots_testing::DailySlotsRig;

// Drives the paid refresh through a rig rebuilt by Start over one shared store, so state written
// under StateKey before a Start is met as if an earlier run had saved it. Refresh checks the
// payment, redraws the slots, clears their purchase marks and saves the day as claimed. The
// stepper then moves time forward until the watcher notices a new date and makes the refresh
// available again.
const std::string Slots = R"([
  {"item_id": "daily_slot_1", "cost_type": "HARD", "price": 10, "rewards": [
    {"reward_type": "SKIN_FRAGMENTS", "target": "COMMON", "weight": 1, "amount": 10}]}])";
const char* const RollKey = "store.daily_slots.daily_slot_1.roll";
const char* const StateKey = "store.daily_slots.refresh.state";

class DailySlotsRefreshServiceTest : public ::testing::Test {
protected:
    DailySlotsRig& Start(app::DateTime now, const std::string& refreshCostType = "ADS") {
        // The configured payment is part of the rig's JSON, so testing another one needs a new
        // rig. The new rig is constructed before the assignment destroys the old one.
        _rig = std::make_unique<DailySlotsRig>(_store, DailySlotsJson(Slots, refreshCostType));
        _rig->economy->dateTime.now = now;
        _rig->Start();
        return *_rig;
    }
    DailySlotsRefreshService& Service() { return _rig->Get<DailySlotsRefreshService>(); }

    testing_support::LogCapture _log;
    platform::InMemorySettingsStore _store;
    // Declared after _store, so the rig is destroyed while the store it uses still exists.
    std::unique_ptr<DailySlotsRig> _rig;
};

TEST(DailySlotsRefreshPaymentTest, AnAdOrASkipTokenPaysUnderAdsAndNothingOnlyUnderFree) {
    const struct {
        ECostType configured;
        ECostType actual;
        int cost;
        bool accepted;
    } cases[] = {{ECostType::ADS, ECostType::SKIPIT, 1, true},   {ECostType::ADS, ECostType::SKIPIT, 0, true},
                 {ECostType::ADS, ECostType::ADS, 1, true},      {ECostType::ADS, ECostType::ADS, 0, false},
                 {ECostType::ADS, ECostType::ADS, 2, false},     {ECostType::ADS, ECostType::FREE, 0, false},
                 {ECostType::ADS, ECostType::SKIPIT, -1, false}, {ECostType::FREE, ECostType::FREE, 0, true},
                 {ECostType::FREE, ECostType::FREE, 1, false},   {ECostType::FREE, ECostType::ADS, 1, false},
                 {ECostType::NONE, ECostType::FREE, 0, false}};

    for (const auto& c : cases) {
        EXPECT_EQ(DailySlotsRefreshService::IsAcceptedPayment(c.configured, c.actual, c.cost), c.accepted)
            << app::CostTypeExtensions::MemberName(c.configured) << " paid "
            << app::CostTypeExtensions::MemberName(c.actual) << "/" << c.cost;
    }
}

TEST_F(DailySlotsRefreshServiceTest, ARefreshAtOneSecondToMidnightIsClaimedUntilTheWatcherSeesTheNewDay) {
    auto& rig = Start(app::DateTime::FromParts(2026, 3, 5, 23, 59, 59));
    auto& data = rig.Get<DailySlotsStoreGroupDataProvider>();
    // The planted amount of 99 differs from the 10 in the slot's config, so finding 10 after the
    // refresh proves that the slot was drawn again.
    data.SetRoll("daily_slot_1", {project::Rewards::ERewardType::SKIN_FRAGMENTS, "hut", 99, nullptr});
    data.SetPurchased("daily_slot_1", true);
    int changed = 0;
    Service().StateChanged.Subscribe([&] { ++changed; });

    Service().Refresh(ECostType::ADS, 1, "store");

    EXPECT_FALSE(Service().IsAvailable());
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(_store.GetString(StateKey), R"({"CycleDate":"2026-03-05","IsClaimed":true})");
    EXPECT_NE(_store.GetString(RollKey).find("\"amount\":10"), std::string::npos);
    EXPECT_FALSE(data.IsPurchased("daily_slot_1"));
    // The claim ends at the start of the next day, one second away here, and not 24 hours after
    // the refresh.
    EXPECT_EQ(Service().ResetAt(), app::DateTime::FromParts(2026, 3, 6));
    rig.stepper.StepSeconds(0.5);
    // The date changes between two looks of the watcher. At 0.5 + 0.4 = 0.9 s it has not noticed
    // yet, at 1.6 s it has. Exactly 00:00:00 already counts as the new day.
    rig.economy->dateTime.now = app::DateTime::FromParts(2026, 3, 6, 0, 0, 0);
    rig.stepper.StepSeconds(0.4);
    EXPECT_FALSE(Service().IsAvailable());
    rig.stepper.StepSeconds(0.7);
    EXPECT_TRUE(Service().IsAvailable());
    // One notification came from the refresh and one from the reset.
    EXPECT_EQ(changed, 2);
    // The reset is written to the store as well, so a restart would not bring back the claim.
    EXPECT_EQ(_store.GetString(StateKey), R"({"CycleDate":"2026-03-06","IsClaimed":false})");
}

TEST_F(DailySlotsRefreshServiceTest, ARefusedRefreshChangesNothing) {
    Start(app::DateTime::FromParts(2026, 3, 5, 10, 0, 0));
    // Asking for the roll makes the slot draw and save one. The last two checks confirm that both
    // the reward and its record exist.
    const std::string roll = _rig->Get<DailySlotsStoreGroupRewardsController>().GetRollForItem("daily_slot_1", false).RewardId;
    const std::string saved = _store.GetString(RollKey);
    _store.SetString(RollKey, R"({"rewardType":31,"rewardId":"hut","amount":99})");
    const struct {
        ECostType type;
        int cost;
        const char* message;
    } cases[] = {{ECostType::ADS, 0, "Actual daily slots refresh cost ADS/0 is invalid"},
                 {ECostType::ADS, 2, "Actual daily slots refresh cost ADS/2 is invalid"},
                 {ECostType::FREE, 0, "Actual daily slots refresh cost FREE/0 is invalid"}};

    for (const auto& c : cases) {
        // A plain try block allows the exact message to be compared. ADD_FAILURE is reached only
        // if Refresh does not throw.
        try {
            Service().Refresh(c.type, c.cost, "store");
            ADD_FAILURE() << c.message;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    Service().Refresh(ECostType::SKIPIT, 1, "store");
    // The accepted SKIPIT refresh has just redrawn the slot and used up the day. The marker is
    // planted again, so that the final comparison shows whether the refused refresh below touches
    // the roll.
    _store.SetString(RollKey, R"({"rewardType":31,"rewardId":"hut","amount":99})");
    try {
        // ADS with cost 1 is a valid payment, so the refusal can only come from the claim already
        // made.
        Service().Refresh(ECostType::ADS, 1, "store");
        ADD_FAILURE() << "a second refresh the same day";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Daily slots refresh is not available");
    }

    EXPECT_EQ(_store.GetString(RollKey), R"({"rewardType":31,"rewardId":"hut","amount":99})");
    EXPECT_FALSE(roll.empty());
    EXPECT_FALSE(saved.empty());
}

TEST_F(DailySlotsRefreshServiceTest, UnderFreeARefreshForNothingIsAccepted) {
    Start(app::DateTime::FromParts(2026, 3, 5, 10, 0, 0), "FREE");

    Service().Refresh(ECostType::FREE, 0, "store");

    // A free refresh also uses up the day's claim.
    EXPECT_FALSE(Service().IsAvailable());
}

TEST_F(DailySlotsRefreshServiceTest, ASavedStateOfAnotherDayOrThatDoesNotParseStartsAvailable) {
    const struct {
        const char* saved;
        bool logged;
    } cases[] = {{R"({"CycleDate":"2026-03-04","IsClaimed":true})", false},
                 {"{broken", true},
                 {R"({"CycleDate":"2026-03-05"})", true},
                 {R"({"CycleDate":"2026-3-5","IsClaimed":true})", true},
                 {R"({"CycleDate":"2026-02-30","IsClaimed":true})", true},
                 {R"({"CycleDate":"2026-03-05 ","IsClaimed":true})", true}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        _store.SetString(StateKey, c.saved);
        // The log capture lives through the whole loop, so each row counts only the errors added
        // since this point.
        const int before = _log.Count(platform::LogLevel::Error, "Daily slots refresh state");

        Start(app::DateTime::FromParts(2026, 3, 5, 10, 0, 0));

        EXPECT_TRUE(Service().IsAvailable());
        // The bad or old record is overwritten with an unclaimed one for today.
        EXPECT_EQ(_store.GetString(StateKey), R"({"CycleDate":"2026-03-05","IsClaimed":false})");
        EXPECT_EQ(_log.Count(platform::LogLevel::Error, "Daily slots refresh state") - before, c.logged ? 1 : 0);
    }
    // The opposite case: a valid claim from the same day survives the restart, even at a later
    // hour.
    _store.SetString(StateKey, R"({"CycleDate":"2026-03-05","IsClaimed":true})");
    Start(app::DateTime::FromParts(2026, 3, 5, 11, 0, 0));
    EXPECT_FALSE(Service().IsAvailable());
}

}  // namespace
}  // namespace brevok::Store
