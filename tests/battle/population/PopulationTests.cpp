/*
 * Checks how a building's population grows with battle time, shrinks under damage and keeps to its
 * limits. The tests let time pass without producing and then call TryPopulate themselves, so one
 * call has to turn the whole elapsed time into units. Production depends on the locks, on the
 * pause after a loss and on the limit; arrivals and damage go through Add and Remove, which return
 * the amount that took effect. The last test feeds extreme spawn speeds through the stats to see
 * that they are bounded and logged.
 */
#include "battle/population/Population.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/stats/StatsController.h"
#include "battle/support/BattleTestContext.h"
#include "platform/core/Clock.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;

class PopulationTest : public ::testing::Test {
protected:
    void SetUp() override { _context.Start(); }

    // A started, active player building with the given production numbers.
    Building& MakeBuilding(float speed, int start, int limit) {
        BuildingSettings settings;
        settings.StartOwner = PlayerType::Player;
        settings.PopulationStats.IsOverride = true;
        settings.PopulationStats.Override = {speed, start, limit};
        // Replaces the building of the previous call, so references to it or to its population are
        // no longer valid after this line. Loops that call this fetch the population again in each
        // round.
        _building = std::make_unique<Building>(settings, _context.Resolve<StatsController>(),
                                               _context.Resolve<BuildingsEventsBus>(), _context.BattleTime(),
                                               nullptr, nullptr);
        _building->Start();
        _building->SetActiveState(true);
        // Called once before time passes, so that what a test measures afterwards starts from
        // here.
        _building->GetPopulation().TryPopulate();
        return *_building;
    }

    // Battle time passes in whole fixed steps without production of this building (the level has
    // none to produce).
    void Pass(double seconds) {
        const double step = _context.BattleTime().StepLength();
        // Rounded to the nearest step, because the division can land just under a whole number and
        // a plain cast would then lose a step.
        _context.Step(static_cast<int>(std::lround(seconds / step)), step);
    }

    // Declared before the building, so it is destroyed after it: the building holds on to the
    // stats, the event bus and the battle time from this context.
    battle_testing::BattleTestContext _context;
    std::unique_ptr<Building> _building;
};

TEST_F(PopulationTest, ProductionTurnsElapsedTimeIntoWholeUnits) {
    struct Case {
        const char* name;
        float speed;
        int start;
        int limit;
        double seconds;
        int expectedCount;
        float expectedAmount;
    };
    // In the first case 2 x 1.26 = 2.52 makes two units, 5 to 7, and leaves 0.52. In the second
    // 3.4 makes three units, but there is room for one below the limit of 10; the other two are
    // lost and 0.4 stays.
    const Case cases[] = {
        {"two per second over 1.26 s", 2.0f, 5, 10, 1.26, 7, 0.52f},
        {"units past the limit are dropped", 3.4f, 9, 10, 1.0, 10, 0.4f},
        {"a full building keeps only the fraction", 2.0f, 10, 10, 1.25, 10, 0.0f},
        {"speed 0 produces nothing", 0.0f, 5, 10, 3.0, 5, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Population& population = MakeBuilding(c.speed, c.start, c.limit).GetPopulation();

        Pass(c.seconds);
        population.TryPopulate();

        EXPECT_EQ(population.CurrentPopulation(), c.expectedCount);
        EXPECT_NEAR(population.CurrentAmount(), c.expectedAmount, 1e-4f);
    }
}

TEST_F(PopulationTest, ProductionWaitsHalfASecondAfterALoss) {
    Building& building = MakeBuilding(10.0f, 5, 100);
    Population& population = building.GetPopulation();

    EXPECT_EQ(building.RemovePopulation(2), 2);
    // Still inside the half second, so nothing is made although 0.45 s at 10 a second would be
    // worth four units.
    Pass(0.45);
    population.TryPopulate();
    EXPECT_EQ(population.CurrentPopulation(), 3);
    // Now 0.55 s after the loss. The last 0.1 s at 10 a second makes one unit, 3 to 4; the time
    // spent blocked is not made up for.
    Pass(0.1);
    population.TryPopulate();

    EXPECT_EQ(population.CurrentPopulation(), 4);
}

TEST_F(PopulationTest, LocksStopProductionUntilEveryOneIsReleased) {
    testing_support::LogCapture log;
    Population& population = MakeBuilding(10.0f, 0, 100).GetPopulation();
    // Locks are counted: two requests and one release leave one lock in force.
    population.SetLockedPopulationProduction(true);
    population.SetLockedPopulationProduction(true);
    population.SetLockedPopulationProduction(false);

    Pass(1.0);
    population.TryPopulate();
    EXPECT_EQ(population.CurrentPopulation(), 0);
    population.SetLockedPopulationProduction(false);
    // One second at 10 a second gives exactly 10 units, so the second that passed under the lock
    // was dropped and not saved up.
    Pass(1.0);
    population.TryPopulate();
    EXPECT_EQ(population.CurrentPopulation(), 10);
    // A release with no lock left changes nothing but logs a warning. The comparison with a list
    // of one shows that the two matching releases logged none.
    population.SetLockedPopulationProduction(false);

    EXPECT_EQ(log.Warnings(),
              std::vector<std::string>{
                  "Population->SetLockedPopulationProduction: unlock requested without active lock."});
}

TEST_F(PopulationTest, FractionalDamageCarriesOverUntilItMakesAUnit) {
    Population& population = MakeBuilding(0.0f, 2, 100).GetPopulation();

    // Three hits of 0.3 add up to 0.9, below one unit, so the count stays at 2. The next 0.2 makes
    // 1.1: one unit falls and 0.1 is carried on. Remove returns the damage accepted, even when no
    // unit falls.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(population.Remove(0.3f), 0.3f);
    }
    EXPECT_EQ(population.CurrentPopulation(), 2);
    population.Remove(0.2f);

    EXPECT_EQ(population.CurrentPopulation(), 1);
    EXPECT_NEAR(population.FractionalDamage(), 0.1f, 1e-5f);
}

TEST_F(PopulationTest, DamageBeyondWhatIsLeftIsCutAndResetsTheFraction) {
    struct Case {
        const char* name;
        float damage;
    };
    for (const Case& c : {Case{"too much", 7.0f}, Case{"infinite", INFINITY}, Case{"not a number", NAN}}) {
        SCOPED_TRACE(c.name);
        Population& population = MakeBuilding(0.0f, 2, 100).GetPopulation();
        population.Remove(0.5f);

        // Two units less the 0.5 already taken leave 1.5, and that is what is returned whether the
        // damage is 7, infinite or NaN. The carried fraction goes back to 0 with the last unit,
        // and a further hit on the empty building returns 0.
        EXPECT_FLOAT_EQ(population.Remove(c.damage), 1.5f);

        EXPECT_EQ(population.CurrentPopulation(), 0);
        EXPECT_EQ(population.FractionalDamage(), 0.0f);
        EXPECT_EQ(population.Remove(1.0f), 0.0f);
    }
}

TEST_F(PopulationTest, TheHardCapClampsEveryChangeToTheLimit) {
    // Starts at 30, above its limit of 20, so switching the cap on already has something to cut.
    Population& population = MakeBuilding(0.0f, 30, 20).GetPopulation();
    std::vector<int> updates;
    population.PopulationUpdated.Subscribe([&](int count) { updates.push_back(count); });

    population.SetHardCapByModifierEnabled(true, true);
    const int added = population.Add(5);

    EXPECT_EQ(population.CurrentPopulation(), 20);
    EXPECT_EQ(added, 0);
    // One update comes from the cut from 30 to 20 and one from the Add, which is announced
    // although it added nothing.
    EXPECT_EQ(updates, (std::vector<int>{20, 20}));
}

TEST_F(PopulationTest, WithoutTheHardCapArrivalsMayExceedTheLimit) {
    Population& population = MakeBuilding(0.0f, 18, 20).GetPopulation();

    // The limit of 20 holds back production, not arrivals: 18 + 5 = 23 is accepted in full.
    EXPECT_EQ(population.Add(5), 5);
    EXPECT_EQ(population.Add(0), 0);
    EXPECT_EQ(population.CurrentPopulation(), 23);
}

TEST_F(PopulationTest, APausedBattleNeitherProducesNorEndsABlock) {
    Building& building = MakeBuilding(10.0f, 5, 100);
    building.RemovePopulation(1);
    // With the time scale at 0 the steps below still run but battle time stands still. Two seconds
    // of them neither produce a unit nor use up the half-second block left by the loss, so
    // CanSpawn stays false.
    _context.Clock().SetTimeScale(0.0f);

    Pass(2.0);
    building.GetPopulation().TryPopulate();

    EXPECT_EQ(building.CurrentPopulation(), 4);
    EXPECT_FALSE(building.GetPopulation().CanSpawn());
}

TEST_F(PopulationTest, BeforeActivationTheCountFollowsTheStartAmount) {
    // An upgrade makes the stats read the new meta value.
    _context.Meta.Set(PlayerType::Player, app::EUpgradeType::Start, 12.0f);
    _context.Upgrades.Upgraded.Invoke(app::EUpgradeType::Start);
    // Built by hand, because MakeBuilding overrides the start amount and the upgrade would then
    // have no effect.
    BuildingSettings settings;
    settings.StartOwner = PlayerType::Player;
    settings.PopulationStats.StartUnitsMultiplier = 1.5f;
    Building building(settings, _context.Resolve<StatsController>(), _context.Resolve<BuildingsEventsBus>(),
                      _context.BattleTime(), nullptr, nullptr);
    building.Start();

    // Player's start of 12 times the multiplier 1.5 gives 18. Once Second owns the building the
    // count is worked out anew as 15, that is 1.5 times a start of 10, since the upgrade was set
    // for Player alone.
    EXPECT_EQ(building.CurrentPopulation(), 18);
    building.ChangeOwnerByOccupy(PlayerType::Second);
    EXPECT_EQ(building.CurrentPopulation(), 15);
}

TEST_F(PopulationTest, HostileSpawnSpeedsAreHeldAndAStepAddsAtMostItsCap) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr int cap = Population::MAX_UNITS_PER_STEP;
    struct Case {
        const char* name;
        float spawn;
        bool unlocked;
        double seconds;
        int added;
        const char* warning;
    };
    // The player's Spawn stat as a remote base page gives it; start 10, limit 30.
    const Case cases[] = {
        {"a legal speed", 2.0f, false, 1.25, 2, nullptr},
        {"999,999,999 with the limit", 999999999.0f, false, 1.0, 20,
         "the spawn speed 1000000000 of owner 1 is outside [0, 1000] units a second; 1000 used"},
        {"999,999,999 unlocked", 999999999.0f, true, 5.0, cap, "1000000000 of owner 1 is outside"},
        {"1e38 unlocked", 1e38f, true, 5.0, cap, "1e+38 of owner 1 is outside"},
        {"a legal speed unlocked for long", 500.0f, true, 10.0, cap, nullptr},
        {"NaN", nan, true, 5.0, 0,
         "the spawn speed nan of owner 1 is outside [0, 1000] units a second; 0 used"},
        {"negative", -3.0f, true, 5.0, 0, "-3 of owner 1 is outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture per case, made before the speed is set, so a warning from one case cannot
        // satisfy or spoil another.
        testing_support::LogCapture log;
        _context.Meta.Set(PlayerType::Player, app::EUpgradeType::Spawn, c.spawn);
        _context.Upgrades.Upgraded.Invoke(app::EUpgradeType::Spawn);
        BuildingSettings settings;
        settings.StartOwner = PlayerType::Player;
        Building building(settings, _context.Resolve<StatsController>(),
                          _context.Resolve<BuildingsEventsBus>(), _context.BattleTime(), nullptr, nullptr);
        building.Start();
        building.SetActiveState(true);
        Population& population = building.GetPopulation();
        // True lifts the population limit, which leaves the cap per step as the bound on what is
        // added.
        population.SetPopulationLimitStatus(c.unlocked);
        population.TryPopulate();
        // Taken after the first TryPopulate, and the subscription follows it, so both the
        // difference and the update count cover just the production after Pass.
        const int before = population.CurrentPopulation();
        int updates = 0;
        population.PopulationUpdated.Subscribe([&updates](int) { ++updates; });

        Pass(c.seconds);
        population.TryPopulate();

        EXPECT_EQ(population.CurrentPopulation() - before, c.added);
        EXPECT_EQ(updates, c.added) << "one update per unit";
        // The amount must stay finite even for 1e38, where speed times elapsed time would overflow
        // a float if the speed were not held first.
        EXPECT_TRUE(std::isfinite(population.CurrentAmount()));
        if (c.warning == nullptr) {
            EXPECT_TRUE(log.Warnings().empty());
        } else {
            EXPECT_TRUE(log.AnyWarningContains(c.warning)) << c.warning;
        }
    }
}

}  // namespace
}  // namespace brevok::Gameplays
