// The consumable bonus behaviours in a battle with the real fighters, stats and air drops: what an
// activation spends, changes and reports, the extra base's choice of targets, the speed bonuses'
// end at the next level load, the activator's list and the bonuses' analytics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "abilities/bonuses/BonusAmountService.h"
#include "abilities/bonuses/BonusConfigs.h"
#include "abilities/bonuses/BonusesAnalytics.h"
#include "abilities/bonuses/BonusesAssetInstaller.h"
#include "abilities/bonuses/BonusesService.h"
#include "abilities/bonuses/IConsumableCurrencyAnalytics.h"
#include "abilities/bonuses/PreBattleBonusesActivator.h"
#include "abilities/bonuses/behaviours/ExtraBaseReinforcement.h"
#include "abilities/support/AbilitiesBattle.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/stats/CachedStat.h"
#include "battle/stats/StatsController.h"
#include "battle/support/FighterBattle.h"
#include "services/analytics/common/CommonEventsDataController.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/events/LevelActionAnalytics.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"
#include "services/support/RecordingAnalyticsWrapper.h"
#include "support/LogCapture.h"

namespace brevok::Bonuses {
namespace {

using app::PlayerType;
using Gameplays::Building;

// The currency reports, one text per report.
class RecordingCurrencyAnalytics final : public IConsumableCurrencyAnalytics {
public:
    void TrackCurrencyEarn(std::string_view currencyId, int value, float balance,
                           std::string_view resourceType, std::string_view resourceId,
                           std::string_view placement, bool isBought, std::string_view skinId) override {
        // Joins the fields in a fixed order so that a whole report compares as one string. The
        // balance is cut to an int to keep float formatting out of the expected texts.
        Reports.push_back("earn " + std::string(currencyId) + " " + std::to_string(value) + " " +
                          std::to_string(static_cast<int>(balance)) + " " + std::string(resourceType) + " " +
                          std::string(resourceId) + " " + std::string(placement) + " " +
                          (isBought ? "bought" : "not_bought") + " " + std::string(skinId));
    }
    void TrackCurrencySpend(std::string_view currencyId, int price, float balance,
                            std::string_view resourceType, std::string_view resourceId,
                            std::string_view placement, std::string_view skinId) override {
        Reports.push_back("spend " + std::string(currencyId) + " " + std::to_string(price) + " " +
                          std::to_string(static_cast<int>(balance)) + " " + std::string(resourceType) + " " +
                          std::string(resourceId) + " " + std::string(placement) + " " + std::string(skinId));
    }
    std::vector<std::string> Reports;
};

// The fields are kind, modifier, opening level, start amount, tutorial flag and price. Tests below
// rely on the start amount of 1 and on the speed modifiers 1.25 and 1.2.
BonusConfigs TestConfigs() {
    return BonusConfigs({}, {BonusConfig({EBonusType::EXTRA_BASE, 1.0f, 5, 1, true, 20}),
                             BonusConfig({EBonusType::PRODUCE_SPEED, 1.25f, 8, 1, true, 20}),
                             BonusConfig({EBonusType::MOVEMENT_SPEED, 1.2f, 12, 1, true, 20})});
}

// A building placed on the x axis, the player's first building being at 0.
struct Placed {
    PlayerType Owner = PlayerType::Neutral;
    float X = 0.0f;
    int Population = 0;
};

// Runs the bonuses in a real battle while recording what leaves it: analytics events, currency
// reports, air drops and log lines. Play starts a level, and a test may call it repeatedly on the
// same battle, so recorded data and owned amounts carry over unless a test resets them.
class BonusBehavioursTest : public ::testing::Test {
protected:
    BonusBehavioursTest()
        : _battle(false, [this](platform::di::Container& container) {
              // The lambda runs while _battle is being constructed and hands out references to
              // other fixture members, which therefore have to be declared before _battle.
              container.BindInstance<Dravik::Analytics::Analytic>(_analytic);
              container.Bind<Dravik::Analytics::LevelActionAnalytics>().AsSingle();
              container.BindInstance<IConsumableCurrencyAnalytics>(Currencies);
              BonusesAssetInstaller(TestConfigs()).InstallBindings(container);
          }) {
        _battle.Resolve<Gameplays::FightersSpawner>().Spawned.Subscribe(
            [this](const Gameplays::FighterSpawnInfo& info) {
                // A missing spawner is how the fixture tells an air drop from fighters sent out by
                // a building.
                if (info.Spawner == nullptr && info.TheFighter != nullptr) {
                    // Adds up, because a drop to one building may arrive as several fighters, each
                    // with its own amount.
                    Drops[info.Target->Settings().Name] += info.TheFighter->Amount();
                    // Checked inside the callback so that a drop for another owner fails the test
                    // that caused it.
                    EXPECT_EQ(info.Owner, PlayerType::Player);
                }
            });
    }

    // Loads a one-stage level of these buildings ("b1", "b2", ... in order) and starts its battle;
    // tutorialBuilding names the stage's override tutorial building.
    Gameplays::LevelInfo& Play(const std::vector<Placed>& buildings,
                               const std::string& tutorialBuilding = {}) {
        Gameplays::LevelTemplate level;
        level.Name = "bonuses";
        Gameplays::LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
        stage.TutorialBuilding = tutorialBuilding;
        std::vector<PlayerType> owners;
        for (const Placed& placed : buildings) {
            // The x position set here replaces the one the helper gave, since the tests choose
            // targets by distance along this axis.
            battle_testing::AddRowBuilding(stage, placed.Owner, placed.Population).Settings.Position = {
                placed.X, 0.0f};
            // Owners are passed to PlayLevel separately and must stay in the same order as the
            // buildings.
            owners.push_back(placed.Owner);
        }
        return battle_testing::PlayLevel(_battle.Battle.Context, _battle.Battle.Level, level, owners);
    }

    IBonus& Bonus(EBonusType type) { return *_battle.Resolve<BonusesService>().GetBonus(type); }
    BonusAmountService& Amounts() { return _battle.Resolve<BonusAmountService>(); }
    // SetBonusData takes the complete record, so the other fields are read back from the config
    // and passed on unchanged.
    void SetModifier(EBonusType type, float modifier) {
        BonusConfig& config = *_battle.Resolve<BonusConfigs>().GetBonusConfig(type);
        config.SetBonusData({type, modifier, config.OpenFromLevel(), config.StartAmount(),
                             config.IsTutorialEnabled(), config.PriceInHard()});
    }
    // The start stat is a float and fighters are whole units, so the fraction is dropped: 4.8
    // would count as 4.
    int PlayerStart() {
        return static_cast<int>(std::trunc(_battle.Resolve<Gameplays::StatsController>()
                                               .GetCachedStat(PlayerType::Player, app::EUpgradeType::Start)
                                               .Value()));
    }
    // The "level_action" events sent, as "type id time".
    std::vector<std::string> LevelActions() {
        // Events accumulate over the fixture's life, so a test running several cases has to
        // compare with an earlier snapshot. A missing parameter makes at() throw instead of
        // comparing as empty text.
        std::vector<std::string> actions;
        for (const auto& event : _wrapper.Named("level_action")) {
            actions.push_back(event.parameters.at("type") + " " + event.parameters.at("id") + " " +
                              event.parameters.at("time"));
        }
        return actions;
    }

    RecordingCurrencyAnalytics Currencies;
    // Units dropped by air since the level started, by target building name.
    std::map<std::string, int> Drops;

    testing_support::LogCapture Log;

private:
    // The analytics members build on each other in declaration order: the wrapper list points at
    // _wrapper, and _analytic takes the list, _common and _dispatcher. Reordering them would pass
    // on objects not yet constructed.
    Dravik::Analytics::Testing::RecordingAnalyticsWrapper _wrapper{
        Dravik::Analytics::EAnalytic::REGIONAL_ANALYTICS};
    std::vector<Dravik::Analytics::IAnalyticsWrapper*> _wrappers{&_wrapper};
    platform::Clock _analyticsClock;
    Dravik::Analytics::CommonEventsDataController _common;
    Dravik::Analytics::IapRevenueDispatcher _dispatcher{_wrappers, {}, _analyticsClock};
    Dravik::Analytics::Analytic _analytic{_wrappers, _common, _dispatcher};

protected:
    // Declared last so that it is built after the members it binds and destroyed before them.
    abilities_testing::AbilitiesBattle _battle;
};

TEST_F(BonusBehavioursTest, TheThreeKindsAreBoundInOrderAndCreateTheirStartAmounts) {
    const std::vector<EBonusType> expected{EBonusType::EXTRA_BASE, EBonusType::PRODUCE_SPEED,
                                           EBonusType::MOVEMENT_SPEED};
    std::vector<EBonusType> bound;
    for (const IBonus* bonus : _battle.Resolve<BonusesService>().Bonuses()) {
        bound.push_back(bonus->BonusType());
    }

    EXPECT_EQ(bound, expected);
    for (EBonusType type : expected) {
        // The test sets no amount itself, so the 1 comes from the configured start amount. The
        // default of -1 would show that nothing was stored.
        EXPECT_EQ(_battle.Battle.Context.Test().Store().GetInt(BonusAmountService::GetPrefsId(type), -1), 1);
        EXPECT_EQ(Bonus(type).AvailableAmount(), 1);
    }
    const std::vector<std::string> infos = Log.At(platform::LogLevel::Info);
    // Log is declared ahead of _battle, so lines written while the bonuses are set up are captured
    // too.
    EXPECT_NE(std::find(infos.begin(), infos.end(), "EXTRA_BASE->InternalInitialize: Amount=1"), infos.end());
}

// The modifier gives the number of targets, rounded up. Neutral buildings are taken by distance
// from the player's building, with the tutorial building held back until the others do not
// suffice. The expected names leave out the order of the drops, as they are compared through a
// map.
TEST_F(BonusBehavioursTest, TheExtraBaseTakesTheNearestNeutralsAndTheTutorialBuildingOnlyWhenShort) {
    struct Case {
        const char* name;
        float modifier;
        std::vector<Placed> buildings;
        std::string tutorialBuilding;
        std::vector<std::string> targets;
    };
    const Case cases[] = {
        // b3, the neutral at 3, is the nearest and so the tutorial building.
        {"one target: the nearest other than the tutorial building",
         1.0f,
         {{PlayerType::Player, 0, 5},
          {PlayerType::Neutral, 9, 4},
          {PlayerType::Neutral, 3, 2},
          {PlayerType::Neutral, 5, 6}},
         "",
         {"b4"}},
        {"too few others: the tutorial building comes last",
         3.0f,
         {{PlayerType::Player, 0, 5}, {PlayerType::Neutral, 3, 2}, {PlayerType::Neutral, 5, 6}},
         "",
         {"b2", "b3"}},
        {"2.1 rounds up to three",
         2.1f,
         {{PlayerType::Player, 0, 5},
          {PlayerType::Neutral, 9, 4},
          {PlayerType::Neutral, 3, 2},
          {PlayerType::Neutral, 5, 6},
          {PlayerType::Neutral, 12, 1}},
         "",
         {"b2", "b4", "b5"}},
        {"an override tutorial building is held back, other owners never count",
         2.0f,
         {{PlayerType::Player, 0, 5},
          {PlayerType::Second, 1, 3},
          {PlayerType::Neutral, 3, 2},
          {PlayerType::Neutral, 5, 6},
          {PlayerType::Neutral, 9, 4}},
         "b3",
         {"b4", "b5"}},
        {"equal distances keep the stage order",
         1.0f,
         {{PlayerType::Player, 0, 5},
          {PlayerType::Neutral, 3, 2},
          {PlayerType::Neutral, -5, 7},
          {PlayerType::Neutral, 5, 6}},
         "",
         {"b3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The config is shared by the whole fixture, so each case sets its own modifier instead of
        // inheriting the previous one.
        SetModifier(EBonusType::EXTRA_BASE, c.modifier);
        Gameplays::LevelInfo& level = Play(c.buildings, c.tutorialBuilding);
        // Cleared after Play, so that drops from the case before do not count towards this one.
        Drops.clear();
        const int start = PlayerStart();
        std::map<std::string, int> expected;
        for (const std::string& name : c.targets) {
            // Read before the activation, because landing units change the population. In the
            // first case b4 holds 6, so its expected drop is 6 plus the player's start amount.
            expected[name] = level.CurrentStage()->FindBuilding(name)->CurrentPopulation() + start;
        }
        // The previous case spent its unit, so the amount is set again for each one.
        ASSERT_TRUE(Amounts().TrySetAmount(EBonusType::EXTRA_BASE, 1));

        ASSERT_TRUE(Bonus(EBonusType::EXTRA_BASE).Activate(true));
        // Drops fills from the Spawned event as the battle runs, so time has to pass before the
        // comparison.
        _battle.StepSeconds(2.0);

        // With a start of 0 the expected drops would equal the bare populations, and the added
        // start amount would go untested.
        EXPECT_GT(start, 0);
        // Comparing whole maps also catches a drop on a building that should have been left alone.
        EXPECT_EQ(Drops, expected);
        EXPECT_EQ(Amounts().GetAmount(EBonusType::EXTRA_BASE), 0);
        EXPECT_TRUE(Bonus(EBonusType::EXTRA_BASE).IsActive());
    }
}

TEST_F(BonusBehavioursTest, TheReinforcementOrdersAreInvincibleAndCarryTheTargetsPopulation) {
    Gameplays::LevelInfo& level =
        Play({{PlayerType::Player, 0, 5}, {PlayerType::Neutral, 3, 2}, {PlayerType::Neutral, 5, 6}});
    // Given in reverse stage order, to show that the orders follow the list passed in and not the
    // stage.
    Building* const targets[] = {level.CurrentBuildings()[2], level.CurrentBuildings()[1]};

    const auto data = ExtraBaseReinforcement::CreateReinforcementData(targets, 4);

    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[0].Target, targets[0]);
    // The target's population plus the start amount of 4: 6 + 4 = 10 here, and 2 + 4 = 6 for the
    // second target.
    EXPECT_EQ(data[0].Fighters, 10);
    EXPECT_EQ(data[1].Target, targets[1]);
    EXPECT_EQ(data[1].Fighters, 6);
    EXPECT_TRUE(data[0].Invincible && data[1].Invincible);
}

// One pass per kind covers three refusals and successes in turn: no unit owned, a first activation
// followed by a repeat in the same level, and a fresh activation once the next level has loaded.
TEST_F(BonusBehavioursTest, AnActivationSpendsOneUnitReportsItOnceAndIsRefusedUntilTheNextLevel) {
    struct Case {
        EBonusType type;
        const char* action;
    };
    // The trailing 0 is the event's time parameter: the battle is not stepped between Play and the
    // activation.
    const Case cases[] = {{EBonusType::EXTRA_BASE, "consumable_activate extra_base 0"},
                          {EBonusType::PRODUCE_SPEED, "consumable_activate produce_speed 0"},
                          {EBonusType::MOVEMENT_SPEED, "consumable_activate movement_speed 0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(BonusTypeExtensions::MemberName(c.type)));
        Play({{PlayerType::Player, 0, 5}, {PlayerType::Neutral, 3, 2}, {PlayerType::Neutral, 5, 6}});
        // Taken before the attempt without units, so an event sent by that refusal would show up
        // among the new ones.
        const std::vector<std::string> before = LevelActions();
        ASSERT_TRUE(Amounts().TrySetAmount(c.type, 0));
        EXPECT_FALSE(Bonus(c.type).Activate(true)) << "no unit owned";
        // With two units owned, the second call cannot be refused for want of units, only because
        // the bonus is already active.
        ASSERT_TRUE(Amounts().TrySetAmount(c.type, 2));

        const bool first = Bonus(c.type).Activate(true);
        const bool second = Bonus(c.type).Activate(true);

        EXPECT_TRUE(first);
        EXPECT_FALSE(second);
        EXPECT_EQ(Amounts().GetAmount(c.type), 1);
        const std::vector<std::string> all = LevelActions();
        // Keeps the events added since the snapshot. Exactly one may remain, for the successful
        // call.
        const std::vector<std::string> sent(all.begin() + static_cast<std::ptrdiff_t>(before.size()),
                                            all.end());
        EXPECT_EQ(sent, std::vector<std::string>{c.action});

        Play({{PlayerType::Player, 0, 5}, {PlayerType::Neutral, 3, 2}, {PlayerType::Neutral, 5, 6}});
        EXPECT_FALSE(Bonus(c.type).IsActive()) << "the next level ends it";
        EXPECT_TRUE(Bonus(c.type).Activate(true));
        // Two units less one activation on each of the two levels leaves 0.
        EXPECT_EQ(Amounts().GetAmount(c.type), 0);
    }
}

// Reads the stat before, during and after the bonus. The second player's stat is the control,
// showing that the multiplier reaches the player alone.
TEST_F(BonusBehavioursTest, ASpeedBonusBendsOnlyThePlayersStatUntilTheNextLevelLoads) {
    struct Case {
        EBonusType type;
        app::EUpgradeType stat;
        float modifier;
        const char* sound;
    };
    const Case cases[] = {{EBonusType::PRODUCE_SPEED, app::EUpgradeType::Spawn, 1.25f, "ability_production"},
                          {EBonusType::MOVEMENT_SPEED, app::EUpgradeType::Speed, 1.2f, "ability_speedup"}};
    const std::vector<Placed> stage{
        {PlayerType::Player, 0, 5}, {PlayerType::Second, 6, 5}, {PlayerType::Neutral, 3, 2}};
    auto& stats = _battle.Resolve<Gameplays::StatsController>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(BonusTypeExtensions::MemberName(c.type)));
        Play(stage);
        // Base values are read anew after Play for each case, so the expected result is the
        // current stat times the modifier.
        const float player = stats.GetStat(PlayerType::Player, c.stat);
        const float second = stats.GetStat(PlayerType::Second, c.stat);
        (void)_battle.TakeSounds();
        ASSERT_GT(player, 0.0f);

        ASSERT_TRUE(Bonus(c.type).Activate(false));

        EXPECT_NEAR(stats.GetStat(PlayerType::Player, c.stat), player * c.modifier, 1e-4f);
        EXPECT_FLOAT_EQ(stats.GetStat(PlayerType::Second, c.stat), second);
        // The sounds taken and dropped before the activation belong to the level start, so the
        // bonus's own sound is expected alone.
        EXPECT_EQ(_battle.TakeSounds(), std::vector<std::string>{c.sound});

        Play(stage);

        EXPECT_FALSE(Bonus(c.type).IsActive());
        // Back at the base value: a modifier left behind would show here as 1.25 or 1.2 times the
        // stat.
        EXPECT_FLOAT_EQ(stats.GetStat(PlayerType::Player, c.stat), player);
    }
}

// The movement speed bonus is picked along with the extra base as a control. It has to take effect
// although the bonus ahead of it in the list could not, so one refusal must not stop the
// activator.
TEST_F(BonusBehavioursTest, AnExtraBaseWithNothingToTakeKeepsItsUnitAndIsNotListed) {
    struct Case {
        const char* name;
        std::vector<Placed> buildings;
    };
    // The two cases remove one side of the choice each: first the player's building that distances
    // are measured from, then the neutral buildings to take.
    const Case cases[] = {
        {"no player building",
         {{PlayerType::Second, 0, 5}, {PlayerType::Neutral, 3, 2}, {PlayerType::Neutral, 5, 6}}},
        {"no neutral or tutorial building", {{PlayerType::Player, 0, 5}, {PlayerType::Second, 6, 5}}},
    };
    auto& activator = _battle.Resolve<PreBattleBonusesActivator>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.buildings);
        Drops.clear();
        // Only the count is kept, since one additional event is expected and events from the
        // earlier case are still recorded.
        const std::size_t actions = LevelActions().size();
        ASSERT_TRUE(Amounts().TrySetAmount(EBonusType::EXTRA_BASE, 1));
        ASSERT_TRUE(Amounts().TrySetAmount(EBonusType::MOVEMENT_SPEED, 1));
        const EBonusType picked[] = {EBonusType::EXTRA_BASE, EBonusType::MOVEMENT_SPEED};

        activator.ActivateBonuses(picked);
        // Time passes as in the successful case, so that a late drop would still be noticed by the
        // check for empty Drops.
        _battle.StepSeconds(2.0);

        EXPECT_EQ(activator.Activated(), std::vector<EBonusType>{EBonusType::MOVEMENT_SPEED});
        EXPECT_EQ(Amounts().GetAmount(EBonusType::EXTRA_BASE), 1);
        EXPECT_FALSE(Bonus(EBonusType::EXTRA_BASE).IsActive());
        EXPECT_TRUE(Drops.empty());
        EXPECT_EQ(LevelActions().size(), actions + 1) << "only the movement speed is reported";
    }
}

TEST_F(BonusBehavioursTest, TheBattleResourcesListEachKindThatTookEffect) {
    Play({{PlayerType::Player, 0, 5}, {PlayerType::Neutral, 3, 2}, {PlayerType::Neutral, 5, 6}});
    const EBonusType picked[] = {EBonusType::EXTRA_BASE, EBonusType::PRODUCE_SPEED};
    _battle.Resolve<PreBattleBonusesActivator>().ActivateBonuses(picked);
    // Starts with an entry already present, to show that the bonuses are added to the map and do
    // not replace it.
    Gameplays::Analytics::RewardsMap spends{{"reinforcement", 2}};

    _battle.Resolve<BonusesAnalytics>().AddActivatedBonusesForAnalytics(spends);

    // Each activated kind adds a count of 1 under its member name. The movement speed bonus was
    // not picked and so has no key.
    EXPECT_EQ(spends,
              (Gameplays::Analytics::RewardsMap{
                  {"reinforcement", 2}, {"start_bonus_EXTRA_BASE", 1}, {"start_bonus_PRODUCE_SPEED", 1}}));
}

// The reports read: currency, value, balance, resource type, resource id, placement, then the
// bought flag for earnings, and the kind in lower case.
TEST_F(BonusBehavioursTest, CurrencyEventsCarryTheConsumableAndTheKind) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; they receive the
        // analytics object as their argument.
        void (*track)(BonusesAnalytics&);
        const char* report;
    };
    const Case cases[] = {
        {"earned by an ad",
         [](BonusesAnalytics& analytics) {
             analytics.TrackCurrencyEarnEvent(EBonusType::EXTRA_BASE, 1, app::ECostType::ADS,
                                              "consumable_view");
         },
         "earn consumable 1 1 consumable ads consumable_view not_bought extra_base"},
        {"earned with a skip unit",
         [](BonusesAnalytics& analytics) {
             // The 3 is the balance, not the value earned: the report reads 1 3, one unit gained
             // and three owned. The case above cannot show this, as both numbers are 1.
             analytics.TrackCurrencyEarnEvent(EBonusType::PRODUCE_SPEED, 3, app::ECostType::SKIPIT,
                                              "consumable_view");
         },
         "earn consumable 1 3 consumable skipit consumable_view not_bought produce_speed"},
        {"picked: the balance left after it",
         [](BonusesAnalytics& analytics) {
             // Here the 2 is the amount owned before the pick. One unit is spent, so the report
             // carries 2 - 1 = 1 as the balance.
             analytics.TrackCurrencySpendEvent(EBonusType::MOVEMENT_SPEED, 2, "consumable_view");
         },
         "spend consumable 1 1 consumable consumable consumable_view movement_speed"},
    };
    auto& analytics = _battle.Resolve<BonusesAnalytics>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The container holds a reference to this one recorder, so reports from the previous case
        // have to be removed first.
        Currencies.Reports.clear();

        c.track(analytics);

        EXPECT_EQ(Currencies.Reports, std::vector<std::string>{c.report});
    }
}

}  // namespace
}  // namespace brevok::Bonuses
