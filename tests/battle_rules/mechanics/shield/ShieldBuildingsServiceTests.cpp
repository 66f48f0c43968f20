// The shields of a stage: their logics and views at level load, the queries and the ability refill,
// the shield's place in the real damage chain and the battle tick's allocations.
#include "battle_rules/mechanics/shield/ShieldBuildingsService.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/fighters/FighterEvents.h"
#include "battle/fighters/FighterLifeService.h"
#include "battle/occupation/BuildingOccupyService.h"
#include "battle_rules/mechanics/common/IBattleMechanicService.h"
#include "battle_rules/mechanics/shield/ShieldBattle.h"
#include "support/AllocationCounter.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

using app::PlayerType;
using shield_testing::ShieldBattle;
using shield_testing::Site;

// The service is tested through a real battle, so a call passes through the same logics, views and
// damage chain as in play. Play() loads a level, and the building references and logics used
// afterwards belong to that level.
class ShieldBuildingsServiceTest : public ::testing::Test {
protected:
    ShieldBattle _battle;
};

// A logic exists for unplaced shields too, because an ability can give points to any building of
// the stage. So IsActive() is true even with no placed shield, while IsActiveOnStage() needs at
// least one.
TEST_F(ShieldBuildingsServiceTest, EveryBuildingGetsALogicAndOnlyPlacedShieldsCountAsTheMechanic) {
    struct Case {
        std::vector<Site> Sites;
        bool IsOnStage;
    };
    const Case cases[] = {
        {{{PlayerType::Player}, {PlayerType::Second}}, false},
        {{{PlayerType::Player}, {PlayerType::Second, 10, "shield"}}, true},
    };
    for (const Case& c : cases) {
        LevelInfo& level = _battle.Play(c.Sites);
        ShieldBuildingsService& service = _battle.Service();

        EXPECT_EQ(service.MechanicType(), EBattleMechanicType::SHIELD_ON_BUILDING);
        EXPECT_TRUE(service.IsActive());
        EXPECT_EQ(service.IsActiveOnStage(*level.CurrentStage()), c.IsOnStage);
        for (int i = 0; i < static_cast<int>(c.Sites.size()); ++i) {
            EXPECT_EQ(_battle.Logic(i).IsBattleMechanicEnabled(), !c.Sites[i].Shield.empty()) << i;
        }
    }
}

// IsActiveOnStage() answers from the stage it is given, not from the logics, so it holds for a
// stage that is not being played. Queries about single buildings depend on the logics.
TEST_F(ShieldBuildingsServiceTest, PlacedShieldsOfOtherStagesAreHiddenAtLoadButStillCountForTheirStage) {
    LevelInfo& level = _battle.PlayStages({{{PlayerType::Player, 10, "shield"}, {PlayerType::Second}},
                                           {{PlayerType::Player}, {PlayerType::Second, 10, "shield6"}}},
                                          0);
    ShieldBuildingsService& service = _battle.Service();
    // Taken from the level because it is not on the stage being played, whose buildings the index
    // helpers address.
    Building& elsewhere = *level.GetStage(1).Buildings()[1];

    EXPECT_TRUE(_battle.View(0).IsActive());
    EXPECT_FALSE(_battle.View(elsewhere).IsActive());
    EXPECT_TRUE(service.IsActiveOnStage(level.GetStage(1)));
    // Only the stage being played has logics.
    EXPECT_FALSE(service.HasActiveShield(elsewhere));
    // A refill for a building without a logic is ignored: it neither throws nor stores points for
    // later.
    service.RefillAbilityShield(elsewhere, 5);
    EXPECT_FLOAT_EQ(service.GetTotalShieldAmount(elsewhere), 0.0f);
}

TEST_F(ShieldBuildingsServiceTest, ABuildingWithoutAShieldViewStopsTheLogicsWithAnError) {
    LevelInfo& level = _battle.Play({{PlayerType::Player}, {PlayerType::Second}});
    // Views that were never built for this level.
    BattleMechanicViews views(_battle.Resolve<MechanicConfigsLibrary>(),
                              _battle.Resolve<platform::TweenManager>(),
                              _battle.Resolve<platform::FrameLoop>(), nullptr);
    ShieldBuildingsService service(_battle.Resolve<FightersSpawner>(), _battle.Resolve<FighterLifeService>(),
                                   views);

    // The exception is caught by hand because its text is checked too: it has to name the building
    // whose view is missing.
    try {
        service.LevelLoaded(level.Name(), level);
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "ShieldBuildingsService->CreateLogics: ShieldBuildingView is missing on s1b1");
    }
    // A load that failed must not leave the service active with only part of its logics.
    EXPECT_FALSE(service.IsActive());
}

// The return value is the damage passed on. From 9.5 against 6 points, 3.5 goes through; an
// unshielded building passes all 4 on. Negative damage becomes 0 in both cases, so it cannot act
// as healing further along.
TEST_F(ShieldBuildingsServiceTest, ModifyDamageLeavesWhatTheShieldCouldNotTake) {
    struct Case {
        int Building;
        float Damage;
        float Left;
    };
    // Building 1 holds 6 points; building 0 none.
    const Case cases[] = {
        {1, 4.0f, 0.0f}, {1, 9.5f, 3.5f}, {1, 0.0f, 0.0f},  {1, -3.0f, 0.0f},
        {0, 4.0f, 4.0f}, {0, 0.0f, 0.0f}, {0, -3.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // Every case loads the level again, since absorbed damage would otherwise carry over into
        // the next row.
        _battle.Play({{PlayerType::Player}, {PlayerType::Second, 10, "shield6"}});

        const float left =
            _battle.Service().ModifyDamage(_battle.At(c.Building), PlayerType::Player, c.Damage);

        EXPECT_FLOAT_EQ(left, c.Left) << "building " << c.Building << ", damage " << c.Damage;
    }
}

// A refill replaces the ability points and does not add to them: 7 after 4 gives 7, not 11. Zero
// and negative amounts clear the points, so the total never goes below 0.
TEST_F(ShieldBuildingsServiceTest, AbilityRefillSetsThePointsAndBelowOneClearsThem) {
    struct Case {
        int Amount;
        float Points;
        bool HasShield;
    };
    const Case cases[] = {{-3, 0.0f, false}, {0, 0.0f, false}, {1, 1.0f, true}, {7, 7.0f, true}};
    for (const Case& c : cases) {
        _battle.Play({{PlayerType::Player}, {PlayerType::Second}});
        ShieldBuildingsService& service = _battle.Service();
        // Starts from 4 points, so that clearing and replacing can be told apart from doing
        // nothing.
        service.RefillAbilityShield(_battle.At(0), 4);

        service.RefillAbilityShield(_battle.At(0), c.Amount);

        EXPECT_FLOAT_EQ(service.GetTotalShieldAmount(_battle.At(0)), c.Points) << c.Amount;
        EXPECT_EQ(service.HasActiveShield(_battle.At(0)), c.HasShield) << c.Amount;
        // The icon of an unplaced shield shows only while it holds points.
        EXPECT_EQ(_battle.View(0).IconWidget().IsVisible(), c.HasShield) << c.Amount;
        EXPECT_TRUE(_battle.View(0).IsActive()) << c.Amount;
    }
}

// An event marks a change between no points and some points, not each change of the amount.
TEST_F(ShieldBuildingsServiceTest, EachShieldComingUpOrGoingDownIsToldOnce) {
    std::vector<std::pair<const Building*, bool>> changes;
    // Subscribed before Play(), because the placed shield comes up while the level loads and that
    // is the first expected entry.
    _battle.Service().ShieldActiveStateChanged.Subscribe(
        [&changes](Building& building, bool isActive) { changes.emplace_back(&building, isActive); });
    _battle.Play({{PlayerType::Player, 10, "shield5"}, {PlayerType::Second}});
    ShieldBuildingsService& service = _battle.Service();
    Building& placed = _battle.At(0);
    Building& unplaced = _battle.At(1);

    service.RefillAbilityShield(unplaced, 3);
    // The shield is already up, so going from 3 to 5 tells nobody. The next hit leaves 3 points
    // and is silent as well.
    service.RefillAbilityShield(unplaced, 5);
    service.ModifyDamage(unplaced, PlayerType::Player, 2.0f);
    // 10 damage against the remaining 3 points brings the shield down and gives the one "false"
    // for this building.
    service.ModifyDamage(unplaced, PlayerType::Player, 10.0f);
    service.ModifyDamage(placed, PlayerType::Second, 5.0f);
    // The previous hit took exactly the 5 points there were. This one meets a shield that is
    // already down and must not report it again.
    service.ModifyDamage(placed, PlayerType::Second, 5.0f);

    const std::vector<std::pair<const Building*, bool>> expected = {
        {&placed, true}, {&unplaced, true}, {&unplaced, false}, {&placed, false}};
    EXPECT_EQ(changes, expected);
}

// The attackers' amount is spent on the shield first and the rest on the population. 9 attackers
// lose 6 to the shield and the other 3 cut the population to 7; 20 have 14 left, beat the 10 units
// and hold the building with 4.
TEST_F(ShieldBuildingsServiceTest, AnArrivingEnemyUsesUpTheShieldBeforeThePopulation) {
    struct Case {
        int Amount;
        float ShieldLeft;
        int PopulationLeft;
        PlayerType Owner;
    };
    // 6 shield points in front of 10 units.
    const Case cases[] = {
        {4, 2.0f, 10, PlayerType::Second},
        {6, 0.0f, 10, PlayerType::Second},
        {9, 0.0f, 7, PlayerType::Second},
        {20, 6.0f, 4, PlayerType::Player},
    };
    for (const Case& c : cases) {
        _battle.Play({{PlayerType::Player, 30}, {PlayerType::Second, 10, "shield6"}});
        // Placed 40 units away and landed by a direct call, with no battle step in between, so the
        // zone has no chance to destroy the fighter first.
        Fighter& fighter = _battle.Spawn(0, 1, c.Amount, glm::vec2{0.0f, -40.0f});
        int overflow = 0;

        _battle.Resolve<BuildingOccupyService>().TryOccupy(_battle.At(1), fighter, overflow);

        EXPECT_FLOAT_EQ(_battle.Service().GetTotalShieldAmount(_battle.At(1)), c.ShieldLeft) << c.Amount;
        EXPECT_EQ(_battle.At(1).CurrentPopulation(), c.PopulationLeft) << c.Amount;
        // A capture fills the placed shield for the captor.
        EXPECT_EQ(_battle.At(1).Owner(), c.Owner) << c.Amount;
    }
}

TEST_F(ShieldBuildingsServiceTest, TheBattleStepRunsTheShieldsCheck) {
    _battle.Play({{PlayerType::Second, 30}, {PlayerType::Player, 10, "shield"}});
    Fighter& attacker = _battle.Spawn(0, 1, 3);
    int killed = 0;
    _battle.Resolve<FighterEvents>().FighterKilled.Subscribe([&killed](Fighter&, PlayerType) { ++killed; });

    // Time moves through the battle's own step and Tick() is not called here, which shows that the
    // service is hooked into the step.
    _battle.StepSeconds(0.1);

    // Destroyed by the zone, not landed.
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(attacker.Data().IsActive);
    EXPECT_FLOAT_EQ(_battle.Service().GetTotalShieldAmount(_battle.At(1)), 7.0f);
}

// A tick runs all through a battle, so its scratch storage has to be reused once it has grown. The
// fighters are chosen to be examined by the zones but never destroyed, which keeps the load the
// same on every tick.
TEST_F(ShieldBuildingsServiceTest, TheBattleTickAllocatesNothingOnceWarmedUp) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "allocation hooks need a sanitizer build";
    }
    _battle.Play({{PlayerType::Second, 100},
                  {PlayerType::Player, 10, "shield"},
                  {PlayerType::Player, 10},
                  {PlayerType::Player, 10, "shield5"}});
    // Building 2 has no placed shield, so the ability points give it an active zone as well.
    _battle.Service().RefillAbilityShield(_battle.At(2), 8);
    // Crowds passing through the zones on their way elsewhere, and the owners' own fighters.
    for (int i = 0; i < 150; ++i) {
        // Offsets run from -0.5 to 0.4 and from -0.7 to 0.7. The farthest point is about 0.86 from
        // the centre, so every fighter starts inside the 1.1 zone.
        const glm::vec2 offset{static_cast<float>(i % 10) * 0.1f - 0.5f,
                               static_cast<float>(i / 10) * 0.1f - 0.7f};
        const int zone = 1 + i % 3;
        // The target is always a building other than the one whose zone the fighter stands in:
        // zone 3 sends it to 1, the others to 3. Otherwise it would be destroyed and drain the
        // points.
        _battle.Spawn(0, zone == 3 ? 1 : 3, 1, _battle.At(zone).Position2D() + offset);
        _battle.Spawn(zone, zone, 1, _battle.At(zone).Position2D() + offset);
    }
    ShieldBuildingsService& service = _battle.Service();
    // Warm-up ticks let the containers reach their working size before counting begins.
    for (int i = 0; i < 20; ++i) {
        service.Tick();
    }
    testing_support::AllocationCounter counter;
    counter.Start();
    // A deliberate allocation proves that the counter works; without it, a dead counter would also
    // report 0 below.
    delete new std::vector<int>(10);
    ASSERT_GE(counter.Stop(), 1u) << "the counter must see allocations";

    counter.Start();
    for (int i = 0; i < 200; ++i) {
        service.Tick();
    }
    // Stopped before the checks, so that allocations made by the test macros are not counted.
    const std::size_t allocations = counter.Stop();

    EXPECT_EQ(allocations, 0u);
    // 150 passing enemies and 150 fighters of the owners are all still there, so the measured
    // ticks had the full crowd to examine.
    EXPECT_EQ(_battle.Resolve<FightersSpawner>().ActiveFightersCount(), 300);
    EXPECT_FLOAT_EQ(service.GetTotalShieldAmount(_battle.At(1)), 10.0f);
}

}  // namespace
}  // namespace brevok::Gameplays::BattleMechanics
