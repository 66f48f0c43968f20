// Upgrades requested by the screen: what they spend, what they commit, what they report.
#include <gtest/gtest.h>

#include "core_upgrades/core/support/CoreUpgradesRig.h"
#include "economy/currencies/Currency.h"
#include "support/LogCapture.h"

namespace core_upgrades_testing {
namespace {

TEST(CoreUpgradesServiceTest, EachCostTypeSpendsOnlyWhatSoftCosts) {
    struct Case {
        ECostType costType;
        int cost;
        double softAfter;
    };
    // The second SOFT case costs exactly the balance of 200 and must still go through, leaving 0.
    // ADS and SKIPIT carry a cost of 1, so a service that charged them to soft would leave 199 and
    // fail.
    const Case cases[] = {
        {ECostType::SOFT, 100, 100.0}, {ECostType::SOFT, 200, 0.0}, {ECostType::ADS, 1, 200.0},
        {ECostType::SKIPIT, 1, 200.0}, {ECostType::FREE, 0, 200.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(app::CostTypeExtensions::MemberName(c.costType) + " " + std::to_string(c.cost));
        // A new rig for each case gives it a balance of 200 and a Spawn level of 1, so neither
        // spends nor levels carry over between cases.
        CoreUpgradesRig rig(5, 200.0);
        rig.Build();
        std::vector<std::string> events;
        rig.service->UpgradeStarted.Subscribe([&](EUpgradeType, ECostType) { events.push_back("started"); });
        // The level is read inside the handler, not after the call. The entry "completed 2 ..."
        // therefore also shows that the new level is already visible to listeners when
        // UpgradeCompleted fires.
        rig.service->UpgradeCompleted.Subscribe([&](EUpgradeType type, ECostType costType) {
            events.push_back("completed " + std::to_string(rig.Level(type)) + " " +
                             app::CostTypeExtensions::MemberName(costType));
        });

        EXPECT_TRUE(rig.service->Upgrade(EUpgradeType::Spawn, c.costType, c.cost));

        EXPECT_EQ(rig.Level(EUpgradeType::Spawn), 2);
        EXPECT_DOUBLE_EQ(rig.Soft(), c.softAfter);
        EXPECT_EQ(events, (std::vector<std::string>{
                              "started", "completed 2 " + app::CostTypeExtensions::MemberName(c.costType)}));
    }
}

TEST(CoreUpgradesServiceTest, ASoftSpendAndItsLevelAreOneCommit) {
    CoreUpgradesRig rig(5, 150.0);
    rig.Build();
    std::vector<std::string> commits;
    // Hooked after Build, so saves made during setup are not recorded. Each save is written down
    // as "level,balance", read from the store at that moment.
    rig.store.onSave = [&] {
        commits.push_back(std::to_string(rig.store.GetInt("player-start-population")) + "," +
                          rig.store.GetString("Currency_Soft"));
    };

    ASSERT_TRUE(rig.service->Upgrade(EUpgradeType::Start, ECostType::SOFT, 100));

    ASSERT_FALSE(commits.empty());
    // From 150 a spend of 100 leaves 50 and the level goes from 1 to 2. Were the spend saved
    // first, the front entry would be "1,50"; were the level saved first, "2,150". Only the first
    // save is compared, since it is where a split would show.
    EXPECT_EQ(commits.front(), "2,50")
        << "no commit may hold the spend without the level, or the level alone";
}

TEST(CoreUpgradesServiceTest, ASoftRequestTheBalanceCannotPayChangesNothingAndIsLogged) {
    CoreUpgradesRig rig(5, 99.0);
    rig.Build();
    testing_support::LogCapture log;
    int events = 0;
    rig.service->UpgradeStarted.Subscribe([&](EUpgradeType, ECostType) { ++events; });
    rig.service->UpgradeCompleted.Subscribe([&](EUpgradeType, ECostType) { ++events; });
    // Both counts are taken after Build, so the comparisons below cover just the two refused
    // calls, not the saves and events of setup.
    const int saves = rig.store.saves;
    const std::size_t sent = rig.cloud.sent.size();

    // The balance is one short of the cost. Upgrade and BuyUpgrade must both refuse, and both log
    // the warning under the same "Upgrade" prefix, which is why the count below is 2.
    EXPECT_FALSE(rig.service->Upgrade(EUpgradeType::Start, ECostType::SOFT, 100));
    EXPECT_FALSE(rig.service->BuyUpgrade(EUpgradeType::Start, ECostType::SOFT, 100));

    EXPECT_EQ(rig.Level(EUpgradeType::Start), 1);
    EXPECT_DOUBLE_EQ(rig.Soft(), 99.0);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(rig.store.saves, saves);
    EXPECT_EQ(rig.cloud.sent.size(), sent);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning,
                        "CoreUpgradesService->Upgrade: the balance 99 does not pay 100"),
              2);
}

TEST(CoreUpgradesServiceTest, EveryLevelReportsTheCoreUpgradeEventWithTheUpgradesCount) {
    CoreUpgradesRig rig(5, 100.0);
    rig.Build();

    ASSERT_TRUE(rig.service->Upgrade(EUpgradeType::Start, ECostType::SOFT, 100));
    // The first upgrade has used up the whole balance of 100, so this one succeeds only because
    // ads do not draw on soft.
    ASSERT_TRUE(rig.service->Upgrade(EUpgradeType::Spawn, ECostType::ADS, 1));

    const auto events = rig.cloud.Named("core_upgrade");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].parameters.at("skill_name"), "start");
    EXPECT_EQ(events[0].parameters.at("upgrade_currency"), "soft");
    EXPECT_EQ(events[0].parameters.at("upgrades_cnt"), "1");
    EXPECT_EQ(events[1].parameters.at("skill_name"), "spawn");
    EXPECT_EQ(events[1].parameters.at("upgrade_currency"), "ads");
    EXPECT_EQ(events[1].parameters.at("upgrades_cnt"), "2");
    // The expected garrison and capacity come from the live Start and Limit values, cut to whole
    // numbers, so the test follows the curves instead of fixing their figures.
    EXPECT_EQ(events[1].parameters.at("garrison"),
              std::to_string(static_cast<int>(rig.upgrades.GetPlayerUpgradeValue(EUpgradeType::Start))));
    EXPECT_EQ(events[1].parameters.at("capacity"),
              std::to_string(static_cast<int>(rig.upgrades.GetPlayerUpgradeValue(EUpgradeType::Limit))));
    const auto progressions = rig.cloud.Named("item_progression");
    ASSERT_EQ(progressions.size(), 2u);
    EXPECT_EQ(progressions[0].parameters.at("placement"), "core_upgrades");
    EXPECT_EQ(progressions[0].parameters.at("cost"), "100");
}

TEST(CoreUpgradesServiceTest, TheGateRelaysOutsideEventsAndFlagsTheScreensOwnUpgrade) {
    CoreUpgradesRig rig(5, 300.0);
    rig.Build();
    std::vector<std::string> relayed;
    rig.gate->CurrencyChanged.Subscribe([&](const std::string& id, float) {
        // The flag is sampled while the event is being delivered; after the call it is down again,
        // as the last check shows.
        relayed.push_back("currency " + id + (rig.gate->IsUpgradeInProgress() ? " in upgrade" : ""));
    });
    rig.gate->UpgradeOccurred.Subscribe([&](EUpgradeType) {
        relayed.push_back(std::string("level") + (rig.gate->IsUpgradeInProgress() ? " in upgrade" : ""));
    });

    // The first two changes go straight to the currency and to the upgrades controller, past the
    // service, so they must be relayed without the flag. The third goes through the service: its
    // spend is relayed before its level, and both carry the flag.
    rig.currencies.GetCurrency("Soft")->Earn(10.0);
    rig.upgrades.Upgrade(EUpgradeType::Limit, 1);
    rig.service->Upgrade(EUpgradeType::Start, ECostType::SOFT, 100);

    EXPECT_EQ(relayed, (std::vector<std::string>{"currency Soft", "level", "currency Soft in upgrade",
                                                 "level in upgrade"}));
    EXPECT_FALSE(rig.gate->IsUpgradeInProgress());
}

}  // namespace
}  // namespace core_upgrades_testing
