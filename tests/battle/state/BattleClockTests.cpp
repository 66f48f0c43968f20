/*
 * Plays menus, a start and a run of frames through one battle context and checks that the battle
 * clock counts fixed steps from the start alone. The Started signal sets the count back to zero,
 * the frame loop then advances it, and the time read is the count times the step length. The
 * building tests measure a production block in those steps, after long menus, late in a battle and
 * across the restart. Cases in a table share the context, so each one stops its battle before the
 * next starts.
 */
#include "battle/state/BattleClock.h"

#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/StatsController.h"
#include "battle/support/BattleTestContext.h"
#include "platform/loop/FrameLoop.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;

class BattleClockTest : public ::testing::Test {
protected:
    void SetUp() override { _context.Start(); }

    BattleClock& Clock() { return _context.BattleTime(); }
    // The quotient is cut to a whole number of frames: 1200 s in frames of 0.15 s is about 8000,
    // and zero seconds runs none.
    void Menus(double seconds, double dt) { _context.Step(static_cast<int>(seconds / dt), dt); }
    void Start() { _context.Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::Started); }

    battle_testing::BattleTestContext _context;
};

TEST_F(BattleClockTest, TheBattleTimeIsTheStepsSinceTheStartTimesTheStepWhateverCameBefore) {
    struct Case {
        const char* name;
        double menuSeconds;
        double menuDt;
        int frames;
        double dt;
    };
    const Case cases[] = {
        {"no menus", 0.0, 0.02, 50, 0.02},
        {"a few odd frames", 0.091, 0.013, 90, 1.0 / 60.0},
        {"two minutes at 60 fps, then 144 fps", 120.0, 1.0 / 60.0, 432, 1.0 / 144.0},
        {"twenty minutes in slow frames, then 30 fps", 1200.0, 0.15, 30, 1.0 / 30.0},
    };
    platform::FrameLoop& loop = _context.Resolve<platform::FrameLoop>();
    std::int64_t fixedSteps = 0;
    // The callback refers to a local counter, so the loop must not be stepped once the test body
    // has returned.
    loop.Add(platform::FramePhase::FixedUpdate, [&fixedSteps] { ++fixedSteps; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menus(c.menuSeconds, c.menuDt);
        Start();
        EXPECT_EQ(Clock().Steps(), 0);
        EXPECT_EQ(Clock().Time(), 0.0);
        // Menu frames go through the same loop, so the counter is cleared after the start and
        // before the measured frames.
        fixedSteps = 0;

        _context.Step(c.frames, c.dt);

        EXPECT_EQ(Clock().Steps(), fixedSteps) << "one step of battle time per fixed step";
        // Exact equality holds because the time is a product; a running sum of step lengths could
        // drift in the last bits.
        EXPECT_EQ(Clock().Time(), static_cast<double>(fixedSteps) * loop.FixedDeltaTime());
        // Up to one step of frame time may still wait in the loop, hence the tolerance.
        EXPECT_NEAR(Clock().Time(), c.frames * c.dt, loop.FixedDeltaTime());
        _context.Resolve<GameplayStateController>().StopGame(StopType::Leave);
    }
}

TEST_F(BattleClockTest, TheBattleTimeStopsWithTheAppsTimeScale) {
    Start();
    _context.Step(10, 0.02);
    // This is the app's clock, which carries the time scale, not the fixture's Clock(). At scale 0
    // the 100 frames add no step, so the count stays at 10.
    _context.Clock().SetTimeScale(0.0f);
    _context.Step(100, 0.02);
    EXPECT_EQ(Clock().Steps(), 10);
    _context.Clock().SetTimeScale(1.0f);
    _context.Step(1, 0.02);
    EXPECT_EQ(Clock().Steps(), 11);
}

// A send blocks its building's production for half a second: 25 steps, wherever the block falls.
// Steps 4, 17 and 102385 are block positions whose end a difference of battle times alone would
// put one step late.
TEST_F(BattleClockTest, ASendsBlockEndsOnTheSameStepAfterAnyMenusAndAnyLengthOfBattle) {
    struct Case {
        const char* name;
        double menuSeconds;
        std::int64_t blockStep;
    };
    const Case cases[] = {
        {"at the start", 0.0, 0},
        {"on step 4", 0.0, 4},
        {"on step 17 after two minutes of menus", 120.0, 17},
        {"on step 102385 after ten minutes of menus", 600.0, 102385},
        {"on step 150001 after an hour of menus", 3600.0, 150001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menus(c.menuSeconds, 0.1);
        Start();
        // Advancing the clock directly reaches step 150001 without playing 50 minutes of frames.
        for (std::int64_t i = 0; i < c.blockStep; ++i) {
            Clock().Advance();
        }
        BuildingSettings settings;
        settings.StartOwner = PlayerType::Player;
        settings.PopulationStats.IsOverride = true;
        settings.PopulationStats.Override = {1.0f, 5, 100};
        Building building(settings, _context.Resolve<StatsController>(),
                          _context.Resolve<BuildingsEventsBus>(), Clock(), nullptr, nullptr);
        building.Start();
        building.SetActiveState(true);

        ASSERT_EQ(building.RemovePopulation(1), 1);
        int steps = 0;
        // Each frame is exactly one step long, so frames count steps: 0.5 s / 0.02 s = 25. The cap
        // of 100 turns a block that never ends into a failure instead of a hang.
        while (!building.GetPopulation().CanSpawn() && steps < 100) {
            _context.Step(1, Clock().StepLength());
            ++steps;
        }

        EXPECT_EQ(steps, 25);
        _context.Resolve<GameplayStateController>().StopGame(StopType::Leave);
    }
}

// Time stamped before the start (a building producing and blocked in the countdown) neither
// holds nor takes production after the clock's restart.
TEST_F(BattleClockTest, ABuildingStampedBeforeTheStartProducesAtOnceAfterIt) {
    Menus(60.0, 0.1);
    BuildingSettings settings;
    settings.StartOwner = PlayerType::Player;
    settings.PopulationStats.IsOverride = true;
    settings.PopulationStats.Override = {2.0f, 5, 100};
    Building building(settings, _context.Resolve<StatsController>(), _context.Resolve<BuildingsEventsBus>(),
                      Clock(), nullptr, nullptr);
    building.Start();
    building.SetActiveState(true);
    // Both calls must come before Start(), so that the building's time stamps predate the clock's
    // return to zero.
    building.GetPopulation().TryPopulate();
    building.RemovePopulation(1);
    Start();

    for (int step = 0; step < 60; ++step) {
        _context.Step(1, Clock().StepLength());
        building.GetPopulation().TryPopulate();
    }

    // From step 1 to step 60 is 59 steps of 0.02 s, or 1.18 s; at two a second that is 2.36, so
    // two whole units: 5 - 1 + 2 = 6.
    EXPECT_EQ(building.CurrentPopulation(), 6) << "1.18 s since the first production step, two units a second";
}

}  // namespace
}  // namespace brevok::Gameplays
