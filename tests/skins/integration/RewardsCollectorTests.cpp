// Every reward type parsed and granted into the game's real owners (currencies, skins, fragments,
// boosters, bonus units, sticker packs), the skip-currency conversion, the whole-list check and the
// single commit of a grant.
#include <gtest/gtest.h>

#include "abilities/bonuses/BonusAmountService.h"
#include "economy/currencies/CurrencySavesStorage.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "skins/boosters/BoosterInventoryService.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/support/GameEconomyRig.h"
#include "support/LogCapture.h"
#include "support/SaveCountingStore.h"

namespace project::Rewards {
namespace {

// Runs RewardsEntitiesProvider, which turns a type, id and amount into a record, and
// RewardsCollector, which pays records out, over a full economy rig and a store that counts its
// saves. The collector checks a list before paying any of it, so one refused record leaves the
// whole list unpaid. A record that passes the check but whose owner cannot be found is logged and
// skipped, and the rest is still paid. Results are read back from the owners, the store, the
// analytics and the log.
class RewardsCollectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        _rig.Start();
        // Saves made while the rig starts must not count towards those of a grant.
        _store.saves = 0;
    }
    RewardsCollector& Collector() { return _rig.Get<RewardsCollector>(); }
    RewardsEntitiesProvider& Provider() { return _rig.Get<RewardsEntitiesProvider>(); }
    double Amount(const char* id) {
        // Reads the amount in memory, not the saved one, and dereferences the currency unchecked,
        // so the id must be one the rig has.
        return _rig.Get<Quenby::Currencies::CurrencyManager>().GetCurrency(id)->Amount();
    }

    testing_support::LogCapture _log;
    testing_support::SaveCountingStore _store;
    // Takes _store in its initialiser, so it must stay declared after it.
    skins_testing::GameEconomyRig _rig{_store};
};

TEST_F(RewardsCollectorTest, EveryRewardTypeIsParsedAndGrantedInOneCommit) {
    // The rate for Soft at level 1; an amount of 2 by level is then worth 2 * 125 = 250.
    _rig.rates.rates[{"Soft", 1}] = 125.0f;
    struct Triple {
        ERewardType type;
        const char* id;
        int amount;
    };
    const Triple triples[] = {{ERewardType::CURRENCY, "Soft", 100},
                              {ERewardType::CURRENCY_BY_LEVEL, "Soft", 2},
                              {ERewardType::SKIN, "boss", 7},
                              {ERewardType::SKIN_FRAGMENTS, "knight", 5},
                              {ERewardType::SKINS_BOOSTER, "blue_booster", 3},
                              {ERewardType::CONSUMABLE, "PRODUCE_SPEED", 2},
                              {ERewardType::STICKERS_PACK, "pack_a", 2}};
    std::vector<RewardEntityData> rewards;
    for (const Triple& triple : triples) {
        RewardEntityData reward;
        // Stopping at the first failure keeps rewards in step with triples, which the indexes
        // below rely on.
        ASSERT_TRUE(Provider().TryParseReward(triple.type, triple.id, triple.amount, reward)) << triple.id;
        rewards.push_back(reward);
    }
    // The provider has already resolved the by-level reward into plain currency, so the collector
    // sees a fixed 250 and needs no rate.
    EXPECT_EQ(rewards[1].RewardType, ERewardType::CURRENCY);
    EXPECT_EQ(rewards[1].RewardAmount, 250);
    // A skin is owned or not, so the 7 asked for becomes 1.
    EXPECT_EQ(rewards[2].RewardAmount, 1);

    ASSERT_TRUE(Collector().CollectRewards(rewards, "battle_pass", "season_1", 0, "pass"));

    auto& skins = _rig.Get<Quenby::SkinSystem::SkinsConfigsCollection>();
    auto& lockState = _rig.Get<brevok::Skins::SkinLockStateService>();
    // The starting 100, plus 100 plain and 250 by level.
    EXPECT_FLOAT_EQ(Amount("Soft"), 450.0f);
    EXPECT_FALSE(lockState.IsSkinLocked(*dynamic_cast<brevok::Skins::BrevokSkin*>(skins.FindSkin("boss"))));
    // The default of -1 tells a saved 0, which means unlocked, from a key that was never written.
    EXPECT_EQ(_store.GetInt("Skin_locked_boss", -1), 0);
    EXPECT_EQ(_store.GetInt("skin_fragments_knight"), 5);
    EXPECT_EQ(_store.GetInt("skin_savings_fragments_knight"), 5);
    EXPECT_EQ(_rig.Get<brevok::Boosters::BoosterInventoryService>().GetAmount("blue_booster"), 3);
    EXPECT_EQ(_store.GetString("skins_boosters.inventory"),
              R"({"Entries":[{"Id":"blue_booster","Amount":3}]})");
    EXPECT_EQ(_store.GetInt("bonus.PRODUCE_SPEED"), 2);
    // An amount of 2 queues the pack twice rather than once with a count.
    EXPECT_EQ(_rig.stickers.queued, (std::vector<std::string>{"pack_a", "pack_a"}));
    // Seven rewards with several owners still make one save; a save by any single owner would
    // raise this and open a gap in which a crash could split the grant.
    EXPECT_EQ(_store.saves, 1);
    EXPECT_EQ(_rig.analytics.wrapper.Named("item_receive").size(), 3u + 1u + 1u + 1u + 1u);
    auto cards = _rig.analytics.wrapper.Named("cards_currency");
    ASSERT_EQ(cards.size(), 1u);
    // The skin and the fragments share one event, each written as kind/id:amount, and boss shows
    // the 1 it was reduced to.
    EXPECT_EQ(cards[0].parameters["armory_id"], "leader/boss:1/fighter/knight:5");
}

TEST_F(RewardsCollectorTest, CurrenciesAreEarnedSilently) {
    auto& soft = *_rig.Get<Quenby::Currencies::CurrencyManager>().GetCurrency("Soft");
    int changed = 0;
    soft.Changed.Subscribe([&](Quenby::Currencies::Currency&, double) { ++changed; });

    ASSERT_TRUE(Collector().CollectReward({ERewardType::CURRENCY, "Soft", 50, nullptr}, "", "", 0, ""));

    EXPECT_FLOAT_EQ(soft.Amount(), 150.0f);
    // Only the real amount grows. The virtual amount stays at 100 and Changed does not fire, so
    // code that listens or shows the virtual amount learns nothing from the grant itself.
    EXPECT_FLOAT_EQ(soft.VirtualAmount(), 100.0f);
    EXPECT_EQ(changed, 0);
}

TEST_F(RewardsCollectorTest, SkipitBecomesHardWhileSkipCurrencyIsOff) {
    RewardEntityData reward;
    ASSERT_TRUE(Provider().TryParseCurrencyReward("Skipit", 3, reward));
    EXPECT_EQ(reward.RewardId, "Hard");
    // Each Skipit is exchanged for 10 Hard, so 3 become 30.
    EXPECT_EQ(reward.RewardAmount, 30);

    // The same provider follows the switch at once, so it must be read on each parse and not kept
    // from start-up.
    _rig.skipits.enabled = true;
    ASSERT_TRUE(Provider().TryParseCurrencyReward("Skipit", 3, reward));
    EXPECT_EQ(reward.RewardId, "Skipit");
    EXPECT_EQ(reward.RewardAmount, 3);

    _rig.skipits.enabled = false;
    // Ids are case-sensitive, so this one is neither exchanged nor found. The failed parse also
    // resets the record, which would otherwise still hold the 3 Skipit of the call before.
    EXPECT_FALSE(Provider().TryParseCurrencyReward("skipit", 3, reward));
    EXPECT_EQ(reward.RewardType, ERewardType::NONE);
}

TEST_F(RewardsCollectorTest, AListWithAnUngrantableRecordGrantsNothing) {
    // The bad record is a type that cannot be granted, a zero amount, or an empty record. In the
    // first two lists good Soft comes first, so a collector that paid as it went would leave 110
    // instead of 100.
    const std::vector<std::vector<RewardEntityData>> lists = {
        {{ERewardType::CURRENCY, "Soft", 10, nullptr},
         {ERewardType::NO_ADS, "no_ads", 1, nullptr},
         {ERewardType::CURRENCY, "Hard", 5, nullptr}},
        {{ERewardType::CURRENCY, "Soft", 10, nullptr},
         {ERewardType::SKINS_BOOSTER, "blue_booster", 0, nullptr}},
        {{ERewardType::NONE, "", 0, nullptr}},
    };
    for (const auto& list : lists) {
        EXPECT_FALSE(Collector().CollectRewards(list, "", "", 0, ""));
    }

    EXPECT_FLOAT_EQ(Amount("Soft"), 100.0f);
    EXPECT_FLOAT_EQ(Amount("Hard"), 10.0f);
    EXPECT_EQ(_store.saves, 0);
    // One error for each refused list, not one for each record in it.
    EXPECT_EQ(_log.Count(platform::LogLevel::Error, "nothing of the list was granted"), 3);
}

TEST_F(RewardsCollectorTest, MissingOwnersAreSkippedWithTheirErrors) {
    // The payable Hard stands last, so it arrives only if the three records before it are skipped
    // without ending the grant.
    const std::vector<RewardEntityData> list = {{ERewardType::CURRENCY, "Gems", 10, nullptr},
                                                {ERewardType::SKIN_FRAGMENTS, "ghost", 3, nullptr},
                                                {ERewardType::CONSUMABLE, "produce_speed", 1, nullptr},
                                                {ERewardType::CURRENCY, "Hard", 5, nullptr}};

    // Skipped records do not make the call fail: true means the list was accepted, not that
    // everything in it was paid.
    ASSERT_TRUE(Collector().CollectRewards(list, "", "source_7", 0, ""));

    EXPECT_FLOAT_EQ(Amount("Hard"), 15.0f);
    EXPECT_TRUE(_log.Has(platform::LogLevel::Error,
                         "RewardsService->CollectCurrency: Currency with id Gems not found"));
    EXPECT_TRUE(_log.Has(platform::LogLevel::Error,
                         "RewardsCollector->CollectSkinFragments: Skin with id ghost not found"));
    // This error carries the source id passed to the call, not the record's own id, which matters
    // when searching a log.
    EXPECT_TRUE(_log.Has(
        platform::LogLevel::Error,
        "RewardsCollector->CollectConsumables: Failed to parse bonus type from resourceId source_7"));
    // The lower-case id does not match the bonus type, so nothing is saved under the proper name
    // either.
    EXPECT_FALSE(_store.HasKey("bonus.PRODUCE_SPEED"));
}

TEST_F(RewardsCollectorTest, ParseRewardsSkipsWhatDoesNotResolve) {
    RewardDataList data = {std::make_shared<CurrencyRewardData>("Soft", 10),
                           std::make_shared<SkinFragmentsRewardData>("ghost", 2),
                           std::make_shared<SkinsBoosterRewardData>("any", 1)};

    std::vector<RewardEntityData> parsed = Provider().ParseRewards(data);

    // Soft and the booster remain; an entry that fails to parse is left out and does not empty the
    // list.
    EXPECT_EQ(parsed.size(), 2u);
    EXPECT_EQ(_log.Count(platform::LogLevel::Warning,
                         "Failed to parse reward data: SkinFragmentsRewardData with id ghost"),
              1);
}

TEST_F(RewardsCollectorTest, HostileAmountsAreRefusedAndNeverReportedWhileTheLargestIntIsPaidExactly) {
    // `hard` is the balance expected afterwards, from a start of 10, and the report counts are
    // analytics events. A null `logged` means no warning is looked for.
    struct Case {
        const char* name;
        ERewardType type;
        const char* id;
        int amount;
        bool parses;
        double hard;
        int hardReports;
        int itemReports;
        const char* logged;
    };
    // 10 + 2147483647 = 2147483657 is beyond a 32-bit int and beyond what a float holds exactly,
    // so the balance must stay a double all the way into the store.
    const Case cases[] = {
        {"the largest int of hard", ERewardType::CURRENCY, "Hard", 2147483647, true, 2147483657.0, 1, 0,
         nullptr},
        {"negative hard", ERewardType::CURRENCY, "Hard", -5, false, 10, 0, 0,
         "Refused the amount -5 of CURRENCY 'Hard'"},
        {"negative fragments", ERewardType::SKIN_FRAGMENTS, "knight", -3, false, 10, 0, 0,
         "Refused the amount -3 of SKIN_FRAGMENTS 'knight'"},
        {"negative sticker packs", ERewardType::STICKERS_PACK, "pack_a", -2, false, 10, 0, 0,
         "Refused the amount -2 of STICKERS_PACK 'pack_a'"},
        {"negative factor by level", ERewardType::CURRENCY_BY_LEVEL, "Hard", -1, false, 10, 0, 0,
         "Refused the amount -1 of CURRENCY_BY_LEVEL 'Hard'"},
        {"skip currency whose hard exchange overflows", ERewardType::CURRENCY, "Skipit", 2147483647, false,
         10, 0, 0, "2147483647 Skipit at 10 Hard each is 21474836470 Hard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case wipes the store and builds its own rig, so Hard is 10 again. The fixture's
        // _rig still carries its earlier state and must not be used in this loop.
        _store.DeleteAll();
        skins_testing::GameEconomyRig rig{_store};
        rig.Start();
        // Cleared after Start, so a warning from start-up cannot satisfy the check at the end.
        _log.Clear();
        auto& provider = rig.Get<RewardsEntitiesProvider>();
        auto& collector = rig.Get<RewardsCollector>();
        auto& hard = *rig.Get<Quenby::Currencies::CurrencyManager>().GetCurrency("Hard");

        RewardEntityData parsed;
        const bool parses = provider.TryParseReward(c.type, c.id, c.amount, parsed);
        // A record a caller builds itself is refused by the collector as well.
        const RewardEntityData direct = parses ? parsed : RewardEntityData{c.type, c.id, c.amount, nullptr};
        const bool granted = collector.CollectReward(direct, "main/win", "main/win", 1, "win_view");

        EXPECT_EQ(parses, c.parses);
        // The second part covers the Skipit overflow: the parse refuses the exchange, but a record
        // built by hand pays Skipit itself with no exchange, so the collector accepts it and Hard
        // stays at 10.
        EXPECT_EQ(granted, c.parses || (c.type == ERewardType::CURRENCY && c.amount >= 0));
        // Compared exactly, since a float comparison would accept a balance off by a few units at
        // this size.
        EXPECT_EQ(hard.Amount(), c.hard);
        EXPECT_EQ(Quenby::Currencies::CurrencySavesStorage::ReadSaved(_store, "Currency_Hard", -1), c.hard)
            << "saved exactly";
        auto reports = rig.analytics.wrapper.Named("hard_currency");
        // Stops here on a mismatch, so reports[0] below exists whenever it is read.
        ASSERT_EQ(static_cast<int>(reports.size()), c.hardReports);
        if (c.hardReports > 0) {
            // The report must carry every digit, 2147483647, without rounding.
            EXPECT_EQ(reports[0].parameters["value"], std::to_string(c.amount));
        }
        EXPECT_EQ(static_cast<int>(rig.analytics.wrapper.Named("item_receive").size()), c.itemReports);
        EXPECT_TRUE(rig.stickers.queued.empty());
        EXPECT_EQ(_store.GetInt("skin_fragments_knight"), 0);
        if (c.logged != nullptr) {
            EXPECT_TRUE(_log.AnyWarningContains(c.logged)) << c.logged;
        }
    }
}

}  // namespace
}  // namespace project::Rewards
