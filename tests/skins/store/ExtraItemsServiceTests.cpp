// The store's extra items: claims in order, the booster item without the popup, the reset at local
// midnight (manual clock), the saved record across restarts and refused records.
#include <gtest/gtest.h>

#include "economy/store/ExtraItemsService.h"
#include "platform/store/InMemorySettingsStore.h"
#include "skins/boosters/BoosterInventoryService.h"
#include "skins/support/GameEconomyRig.h"
#include "support/LogCapture.h"

namespace brevok::Store {
namespace {

using project::Rewards::ERewardType;

// Runs ExtraItemsService inside a started economy rig whose date and clock the tests move by hand.
// Start builds a new rig over the one _store of the fixture, so a second Start acts as an
// application restart and only the saved record carries claims over. The last test needs no rig:
// it checks how a consumables group picks its item by player level.
class ExtraItemsServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<skins_testing::GameEconomyRig> Start(app::DateTime now) {
        auto rig = std::make_unique<skins_testing::GameEconomyRig>(_store);
        // The date is set before the rig starts, so the services come up on the chosen day and
        // compare the saved CycleDate with it.
        rig->dateTime.now = now;
        rig->Start();
        return rig;
    }

    testing_support::LogCapture _log;
    platform::InMemorySettingsStore _store;
    app::DateTime _morning = app::DateTime::FromParts(2026, 3, 5, 10, 0, 0);
};

TEST_F(ExtraItemsServiceTest, ItemsAreClaimedInOrderAndResetAtLocalMidnight) {
    auto rig = Start(_morning);
    auto& service = rig->Get<ExtraItemsService>();
    std::vector<std::string> changed;
    service.GroupStateChanged.Subscribe([&](const std::string& id) { changed.push_back(id); });

    EXPECT_EQ(service.GetCurrentCostType("Hard"), app::ECostType::FREE);
    EXPECT_EQ(service.Claim("Hard", app::ECostType::FREE, 0, "store").RewardAmount, 10);
    EXPECT_EQ(service.GetCurrentCostType("Hard"), app::ECostType::ADS);
    EXPECT_EQ(service.Claim("Hard", app::ECostType::ADS, 1, "store").RewardAmount, 20);
    EXPECT_FALSE(service.IsAvailable("Hard"));
    EXPECT_EQ(service.GetCurrentCostType("Hard"), app::ECostType::NONE);
    // With both items taken a further claim throws instead of returning an empty reward, so a
    // caller has to look at IsAvailable or the cost type first.
    EXPECT_THROW(service.Claim("Hard", app::ECostType::FREE, 0, ""), std::logic_error);
    // Asking about a later moment only looks ahead: one second past midnight answers FREE, yet the
    // group is still claimed today.
    EXPECT_EQ(service.GetCostTypeAt("Hard", app::DateTime::FromParts(2026, 3, 6, 0, 0, 1)),
              app::ECostType::FREE);
    // The claims add 10 + 20, so 40 also counts the 10 held before them.
    EXPECT_FLOAT_EQ(rig->Get<Quenby::Currencies::CurrencyManager>().GetCurrency("Hard")->Amount(), 40.0f);
    EXPECT_EQ(rig->rewardsView.shown.size(), 2u);
    EXPECT_EQ(rig->analytics.wrapper.Named("item_receive").back().parameters["type"], "extra_items");

    rig->dateTime.now = app::DateTime::FromParts(2026, 3, 6, 0, 0, 2);
    // The date is already the 6th, but a Tick after 0.5 s leaves the group claimed. The next one,
    // at 0.5 + 0.6 = 1.1 s, resets it. The service therefore looks at the date at intervals and
    // not on each Tick.
    rig->clock.Advance(0.5);
    service.Tick();
    EXPECT_FALSE(service.IsAvailable("Hard"));
    rig->clock.Advance(0.6);
    service.Tick();

    EXPECT_TRUE(service.IsAvailable("Hard"));
    EXPECT_EQ(service.GetCurrentCostType("Hard"), app::ECostType::FREE);
    // Two claims and the reset give "Hard" three times. The reset also reports skins_booster,
    // although nothing was claimed from it.
    EXPECT_EQ(changed, (std::vector<std::string>{"Hard", "Hard", "Hard", "skins_booster"}));
    EXPECT_EQ(
        _store.GetString("store.extra_items.state"),
        R"({"CycleDate":"2026-03-06 00:00:00Z","Groups":[{"GroupId":"Hard","ClaimedIndex":0},{"GroupId":"skins_booster","ClaimedIndex":0}]})");
}

TEST_F(ExtraItemsServiceTest, ABoosterIsGrantedWithoutThePopupAndTheClaimSurvivesARestart) {
    {
        // The inner scope destroys this rig before the next one starts over the same _store.
        auto rig = Start(_morning);
        auto reward = rig->Get<ExtraItemsService>().Claim("skins_booster", app::ECostType::FREE, 0, "slot");
        EXPECT_EQ(reward.RewardType, ERewardType::SKINS_BOOSTER);
        EXPECT_TRUE(rig->rewardsView.shown.empty());
        EXPECT_EQ(rig->Get<Boosters::BoosterInventoryService>().GetAmount("blue_booster"), 1);
    }

    // 23:00 is still the same cycle. The booster group is used up by its single claim, and "Hard"
    // is counted separately, so it stays available.
    auto rig = Start(app::DateTime::FromParts(2026, 3, 5, 23, 0, 0));

    EXPECT_FALSE(rig->Get<ExtraItemsService>().IsAvailable("skins_booster"));
    EXPECT_TRUE(rig->Get<ExtraItemsService>().IsAvailable("Hard"));
}

TEST_F(ExtraItemsServiceTest, ARefusedRecordStartsAFreshCycle) {
    // In order: no JSON, no Groups, a date that does not parse, an index beyond the two "Hard"
    // items, an unknown group, and a group listed twice. The last would give ADS if it were read,
    // so FREE shows that the whole record is dropped.
    const char* records[] = {
        "not json",
        R"({"CycleDate":"2026-03-05 00:00:00Z"})",
        R"({"CycleDate":"March","Groups":[]})",
        R"({"CycleDate":"2026-03-05 00:00:00Z","Groups":[{"GroupId":"Hard","ClaimedIndex":3}]})",
        R"({"CycleDate":"2026-03-05 00:00:00Z","Groups":[{"GroupId":"Gone","ClaimedIndex":0}]})",
        R"({"CycleDate":"2026-03-05 00:00:00Z","Groups":[{"GroupId":"Hard","ClaimedIndex":1},{"GroupId":"Hard","ClaimedIndex":1}]})",
    };
    for (const char* record : records) {
        SCOPED_TRACE(record);
        _store.SetString("store.extra_items.state", record);

        auto rig = Start(_morning);

        EXPECT_EQ(rig->Get<ExtraItemsService>().GetCurrentCostType("Hard"), app::ECostType::FREE);
    }
    // One error per record. Some of the records hold no "Hard" progress and would give FREE either
    // way, so this count is what proves their refusal.
    EXPECT_EQ(_log.Count(platform::LogLevel::Error, "ExtraItemsStateStorage->Load"), 6);
}

TEST_F(ExtraItemsServiceTest, ARecordOfAnotherDayIsResetAndANewGroupIsAdded) {
    _store.SetString(
        "store.extra_items.state",
        R"({"CycleDate":"2026-03-04 00:00:00Z","Groups":[{"GroupId":"Hard","ClaimedIndex":2}]})");
    // Index 2 would mean that both items are taken, but it belongs to the 4th, so the group starts
    // again.
    auto rig = Start(_morning);
    EXPECT_TRUE(rig->Get<ExtraItemsService>().IsAvailable("Hard"));

    _store.SetString(
        "store.extra_items.state",
        R"({"CycleDate":"2026-03-05 00:00:00Z","Groups":[{"GroupId":"Hard","ClaimedIndex":1}]})");
    // Same day, so index 1 is kept and the next item is the ADS one. The skins_booster group is
    // absent from the record and is added unclaimed.
    rig = Start(_morning);

    EXPECT_EQ(rig->Get<ExtraItemsService>().GetCurrentCostType("Hard"), app::ECostType::ADS);
    EXPECT_TRUE(rig->Get<ExtraItemsService>().IsAvailable("skins_booster"));
}

ConsumablesStoreItemData Consumable(int level, const char* id) {
    ConsumablesStoreItemData item;
    item.LevelNumber = level;
    item.Item.ItemId = id;
    return item;
}

TEST(ConsumablesStoreGroupConfigTest, ItemForLevelWithAFallbackBelowTheFirst) {
    testing_support::LogCapture log;
    ConsumablesStoreGroupConfig group;
    group.SetBalance({Consumable(1, "l1"), Consumable(5, "l5"), Consumable(20, "l20")});
    // The entry with the highest level not above the player's wins: 4 stays on l1, 5 moves to l5,
    // 300 keeps l20. Level 0 lies below the first entry, so it gets l1 and an error is logged.
    const std::pair<int, const char*> cases[] = {{4, "l1"}, {5, "l5"}, {300, "l20"}, {0, "l1"}};
    for (const auto& [level, id] : cases) {
        EXPECT_EQ(group.GetItemForLevel(level)->ItemId, id) << level;
    }
    EXPECT_TRUE(log.Has(platform::LogLevel::Error,
                        "ConsumablesStoreGroupConfig->GetItemForLevel: No item configured for level '0'"));
    ConsumablesStoreGroupConfig late;
    // A balance that begins at level 3 leaves levels 1 and 2 uncovered, and ReportGaps answers
    // false.
    late.SetBalance({Consumable(3, "l3")});
    EXPECT_FALSE(late.ReportGaps("store.json"));
    // Without a balance there is nothing to fall back to, so the result is null and callers must
    // check it.
    EXPECT_EQ(ConsumablesStoreGroupConfig().GetItemForLevel(1), nullptr);
}

}  // namespace
}  // namespace brevok::Store
