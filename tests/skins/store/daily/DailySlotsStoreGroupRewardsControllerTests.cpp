// The daily slots' draws over the game's skins and bonuses: the weighted walk, draws among the
// entries that can be granted only, the rarity fallback, the saved draws and the renewal of all
// slots, and the same draws for the same run seed.
#include <gtest/gtest.h>

#include <set>

#include "economy/store/daily/DailySlotsStoreGroupRewardsController.h"
#include "economy/store/daily/DailySlotsStoreGroupService.h"
#include "platform/store/InMemorySettingsStore.h"
#include "skins/store/daily/DailySlotsRig.h"
#include "support/LogCapture.h"

namespace brevok::Store {
namespace {

using daily_slots_testing::DailySlotsJson;
using daily_slots_testing::DailySlotsRig;
using project::Rewards::ERewardType;
using project::Rewards::RewardEntityData;

// Checks how a slot's reward is drawn, saved and renewed, from the bare weight walk up to a
// refresh of the whole group. The fixture starts a container over an in-memory store, and the
// tests steer it through three inputs: the level, which opens PRODUCE_SPEED at 8, the saved roll
// text and a skin's balance. Passing true to GetRollForItem draws anew even over a saved roll,
// while false returns a usable saved roll and draws only when there is none. Results are read both
// from the returned reward and from the store, so the saved form is held to as well. Many-draw
// tests rely on the rig's fixed seed to give the same outcome each run.
const std::string Slots = R"([
  {"item_id": "daily_slot_1", "cost_type": "HARD", "price": 10, "rewards": [
    {"reward_type": "SKIN_FRAGMENTS", "target": "COMMON", "weight": 70, "amount": 10},
    {"reward_type": "SKIN_FRAGMENTS", "target": "RARE", "weight": 30, "amount": 5}]},
  {"item_id": "locked_bonus", "cost_type": "HARD", "price": 20, "rewards": [
    {"reward_type": "CONSUMABLE", "target": "PRODUCE_SPEED", "weight": 10, "amount": 2},
    {"reward_type": "SKIN_FRAGMENTS", "target": "EPIC", "weight": 1, "amount": 4}]},
  {"item_id": "legendary", "cost_type": "HARD", "price": 40, "rewards": [
    {"reward_type": "SKIN_FRAGMENTS", "target": "LEGENDARY", "weight": 100, "amount": 3}]},
  {"item_id": "bonus_only", "cost_type": "HARD", "price": 5, "rewards": [
    {"reward_type": "CONSUMABLE", "target": "PRODUCE_SPEED", "weight": 10, "amount": 2},
    {"reward_type": "SKIN_FRAGMENTS", "target": "EPIC", "weight": 0, "amount": 4}]}])";

class DailySlotsStoreGroupRewardsControllerTest : public ::testing::Test {
protected:
    // The rig only declares its bindings when built; Start must run before a test resolves a
    // service through Get.
    DailySlotsStoreGroupRewardsControllerTest() { _rig.Start(); }

    DailySlotsStoreGroupRewardsController& Controller() { return _rig.Get<DailySlotsStoreGroupRewardsController>(); }
    DailySlotsStoreGroupDataProvider& Data() { return _rig.Get<DailySlotsStoreGroupDataProvider>(); }
    std::vector<std::string> Droppable() {
        std::vector<std::string> ids;
        _rig.Get<IDailySlotsSkinsSource>().GetDroppableSkins(ids);
        return ids;
    }

    // Order matters here: the log capture is in place before the rig starts, and the store is
    // built before the rig that takes a reference to it and destroyed after it.
    testing_support::LogCapture _log;
    platform::InMemorySettingsStore _store;
    DailySlotsRig _rig{_store, DailySlotsJson(Slots)};
};

// The running weights are 0, 3 and 4. Rolls 0 to 2 are below 3 and land on the second entry, roll
// 3 is below 4 and lands on the third, and roll 4 is past the total. An entry of weight 0 never
// raises the sum, so it cannot be hit. Roll -1 is below even the first sum of 0, yet it must give
// null, so negative rolls need their own refusal.
TEST(DailySlotsRollTest, TheRollLandsOnTheFirstEntryWhoseRunningWeightExceedsIt) {
    const DailySlotRewardEntry zero{ERewardType::SKIN_FRAGMENTS, "", 0, 1};
    const DailySlotRewardEntry three{ERewardType::SKIN_FRAGMENTS, "", 3, 1};
    const DailySlotRewardEntry one{ERewardType::SKIN_FRAGMENTS, "", 1, 1};
    const std::vector<const DailySlotRewardEntry*> entries{&zero, &three, &one};
    const struct {
        int r;
        const DailySlotRewardEntry* drawn;
    } cases[] = {{0, &three}, {1, &three}, {2, &three}, {3, &one}, {4, nullptr}, {-1, nullptr}};

    for (const auto& c : cases) {
        EXPECT_EQ(DailySlotsStoreGroupRewardsController::EntryForRoll(entries, c.r), c.drawn) << "r=" << c.r;
    }
}

// Below level 8 the bonus entry is left out before the weights are summed, so the epic entry wins
// every time in spite of its weight of 1 against 10.
TEST_F(DailySlotsStoreGroupRewardsControllerTest, ALockedBonusEntryIsNeverDrawnSoTheEpicFragmentsAlwaysAre) {
    std::set<std::string> drawn;
    for (int i = 0; i < 40; ++i) {
        const RewardEntityData reward = Controller().GetRollForItem("locked_bonus", true);
        ASSERT_EQ(reward.RewardType, ERewardType::SKIN_FRAGMENTS);
        EXPECT_EQ(reward.RewardAmount, 4);
        drawn.insert(reward.RewardId);
    }

    // Fort is the one epic skin of the rig that can drop, so forty draws give a single id.
    EXPECT_EQ(drawn, std::set<std::string>{"fort"});
    // From level 8 both entries count and the total is 11, so the epic entry comes up about once
    // in eleven draws; forty draws leave room for both types to appear.
    _rig.economy->level.Set(8);
    std::set<ERewardType> types;
    for (int i = 0; i < 40; ++i) {
        types.insert(Controller().GetRollForItem("locked_bonus", true).RewardType);
    }
    EXPECT_EQ(types, (std::set<ERewardType>{ERewardType::CONSUMABLE, ERewardType::SKIN_FRAGMENTS}));
}

// The fallback widens the choice of skin only: the reward stays SKIN_FRAGMENTS and is not replaced
// by another entry.
TEST_F(DailySlotsStoreGroupRewardsControllerTest, ARarityWithNoDroppableSkinDrawsAnyDroppableSkin) {
    // The rig's only legendary skin stops dropping fragments.
    auto* boss = dynamic_cast<Skins::BrevokSkin*>(
        _rig.Get<Quenby::SkinSystem::SkinsConfigsCollection>().FindSkin("boss"));
    ASSERT_NE(boss, nullptr);
    Skins::SkinBalance balance;
    balance.Rarity = Skins::ERarityType::LEGENDARY;
    balance.DropRule = Skins::EDropRule::DISABLED;
    boss->SetBalance(balance);
    const std::vector<std::string> droppable = Droppable();
    // With a single droppable skin the final comparison could not tell a draw over the whole list
    // from one fixed pick.
    ASSERT_GE(droppable.size(), 2u);
    std::vector<std::string> legendary = droppable;
    // True here does not mean that a skin was found: the list is filtered in place and comes back
    // empty. A caller has to test the list as well as the result.
    ASSERT_TRUE(_rig.Get<IDailySlotsSkinsSource>().TryKeepRarity(legendary, "LEGENDARY"));
    ASSERT_TRUE(legendary.empty());

    std::set<std::string> drawn;
    for (int i = 0; i < 60; ++i) {
        const RewardEntityData reward = Controller().GetRollForItem("legendary", true);
        ASSERT_EQ(reward.RewardType, ERewardType::SKIN_FRAGMENTS);
        drawn.insert(reward.RewardId);
    }

    // Equality works both ways: each droppable skin has to turn up within the sixty draws, and
    // boss, no longer droppable, must not.
    EXPECT_EQ(drawn, std::set<std::string>(droppable.begin(), droppable.end()));
}

// At the starting level this slot has no candidate: its bonus opens at 8 and its epic entry has
// weight 0.
TEST_F(DailySlotsStoreGroupRewardsControllerTest, ASlotWithNothingToDrawIsLoggedKeepsNoDrawAndDrawsOnceItCan) {
    // A roll is saved beforehand to show that a failed forced draw removes the old one instead of
    // leaving it to be sold.
    Data().SetRoll("bonus_only", {ERewardType::SKIN_FRAGMENTS, "fort", 4, nullptr});

    const RewardEntityData none = Controller().GetRollForItem("bonus_only", true);

    EXPECT_EQ(none.RewardType, ERewardType::NONE);
    EXPECT_FALSE(_store.HasKey(DailySlotsStoreGroupDataProvider::GetRollKey("bonus_only")));
    EXPECT_EQ(_log.Count(platform::LogLevel::Error, "'bonus_only'"), 1);
    // Asking without force must not bring the removed roll back.
    EXPECT_EQ(Controller().GetRollForItem("bonus_only", false).RewardType, ERewardType::NONE);
    _rig.economy->level.Set(8);
    const RewardEntityData drawn = Controller().GetRollForItem("bonus_only", false);
    EXPECT_EQ(drawn.RewardType, ERewardType::CONSUMABLE);
    EXPECT_EQ(drawn.RewardId, "PRODUCE_SPEED");
    // The key and the text are spelled out because they are the saved format: the reward type is
    // stored as its number, so renumbering the enum or renaming a field would make existing saves
    // unreadable.
    EXPECT_EQ(_store.GetString("store.daily_slots.bonus_only.roll"),
              R"({"rewardType":50,"rewardId":"PRODUCE_SPEED","amount":2})");
}

// The amount 7 marks the saved draw, since this slot can itself give only 10 or 5. Rolls that
// parse but hold unusable values are replaced quietly; a type given as text or broken JSON is
// replaced too, but logs one error.
TEST_F(DailySlotsStoreGroupRewardsControllerTest, AValidSavedDrawStaysAndAnUnusableOneIsDrawnAgain) {
    const struct {
        const char* saved;
        bool kept;
        int errors;
    } cases[] = {{R"({"rewardType":31,"rewardId":"scout","amount":7})", true, 0},
                 {R"({"rewardType":50,"rewardId":"MOVEMENT_SPEED","amount":0})", false, 0},
                 {R"({"rewardType":0,"rewardId":"scout","amount":7})", false, 0},
                 {R"({"rewardType":31,"rewardId":"","amount":7})", false, 0},
                 {R"({"rewardType":"SKIN_FRAGMENTS","rewardId":"scout","amount":7})", false, 1},
                 {"{not json", false, 1}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        // The capture keeps counting across the cases, so each case compares with the count before
        // it.
        const int before = _log.Count(platform::LogLevel::Error, "daily_slot_1.roll");
        _store.SetString("store.daily_slots.daily_slot_1.roll", c.saved);

        const RewardEntityData reward = Controller().GetRollForItem("daily_slot_1", false);

        EXPECT_EQ(reward.RewardType, ERewardType::SKIN_FRAGMENTS);
        EXPECT_EQ(reward.RewardAmount == 7, c.kept);
        EXPECT_EQ(_store.GetString("store.daily_slots.daily_slot_1.roll") == c.saved, c.kept);
        EXPECT_EQ(_log.Count(platform::LogLevel::Error, "daily_slot_1.roll") - before, c.errors);
    }
}

TEST_F(DailySlotsStoreGroupRewardsControllerTest, AnUnknownSlotIdIsAnArgumentFailure) {
    // The id is matched without regard to case, and comparing addresses shows that the config's
    // own slot is returned, not a copy.
    EXPECT_EQ(&Controller().FindSlotConfig("Daily_Slot_1"), &_rig.Get<DailySlotsStoreGroupConfig>().Slots()[0]);
    try {
        (void)Controller().GetRollForItem("daily_slot_9", false);
        FAIL() << "no failure";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "No daily slot config for itemId=daily_slot_9");
    }
}

TEST_F(DailySlotsStoreGroupRewardsControllerTest, ForceRefreshRedrawsEverySlotClearsEveryMarkAndSignalsOnce) {
    auto& service = _rig.Get<DailySlotsStoreGroupService>();
    // Without level 8, bonus_only would have nothing to draw and the TryGetRoll check below would
    // fail for it.
    _rig.economy->level.Set(8);
    for (const char* id : {"daily_slot_1", "locked_bonus", "legendary", "bonus_only"}) {
        // No slot is configured with an amount of 99, so any other amount afterwards proves a new
        // draw.
        Data().SetRoll(id, {ERewardType::SKIN_FRAGMENTS, "hut", 99, nullptr});
        Data().SetPurchased(id, true);
    }
    int changed = 0;
    service.StateChanged.Subscribe([&] { ++changed; });

    service.ForceRefresh();

    EXPECT_EQ(changed, 1);
    for (const char* id : {"daily_slot_1", "locked_bonus", "legendary", "bonus_only"}) {
        SCOPED_TRACE(id);
        RewardEntityData reward;
        EXPECT_TRUE(Data().TryGetRoll(id, reward));
        EXPECT_NE(reward.RewardAmount, 99);
        EXPECT_FALSE(Data().IsPurchased(id));
        // The default of -1 tells a stored 0 from a missing key: clearing the mark writes 0 and
        // does not delete it.
        EXPECT_EQ(_store.GetInt(DailySlotsStoreGroupDataProvider::GetPurchasedKey(id), -1), 0);
    }
}

TEST(DailySlotsSeedTest, OneRunSeedDrawsTheSameSlotsEveryRun) {
    auto draws = [](std::optional<std::uint64_t> seed) {
        // Each run gets its own store and rig, so equal results can come only from the seed and
        // not from rolls saved by the earlier run.
        platform::InMemorySettingsStore store;
        DailySlotsRig rig(store, DailySlotsJson(Slots), seed);
        rig.Start();
        rig.economy->level.Set(8);
        auto& service = rig.Get<DailySlotsStoreGroupService>();
        std::vector<std::string> saved;
        for (int round = 0; round < 4; ++round) {
            service.ForceRefresh();
            for (const char* id : {"daily_slot_1", "locked_bonus", "legendary", "bonus_only"}) {
                saved.push_back(store.GetString(DailySlotsStoreGroupDataProvider::GetRollKey(id)));
            }
        }
        return saved;
    };

    const std::vector<std::string> first = draws(7);

    EXPECT_EQ(draws(7), first);
    // Four rounds of four slots give 16 texts. If every refresh repeated the first round there
    // would be at most 4 different ones, so more than 4 shows that the generator moves on between
    // refreshes.
    EXPECT_GT(std::set<std::string>(first.begin(), first.end()).size(), 4u);
}

}  // namespace
}  // namespace brevok::Store
