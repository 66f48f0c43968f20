/*
 * Runs a started grid level frame by frame and checks that its buildings gain population, that
 * settled frames allocate nothing and that an unloaded level stops growing. The fixture
 * instantiates the level, picks a stage, loads it into the controller, pre-starts and starts it,
 * then raises the Started signal. After that the tests move time only through the context's Step.
 * The fixture owns the level and the controller only borrows it, so buildings can still be read
 * after Unload.
 */
#include "battle/production/PopulationProductionSystem.h"

#include <memory>

#include <gtest/gtest.h>

#include "battle/buildings/Building.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/support/BattleTestContext.h"
#include "battle/support/GridLevel.h"
#include "support/AllocationCounter.h"

namespace brevok::Gameplays {
namespace {

class PopulationProductionSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        _context.Start();
        _level = _context.Resolve<LevelTemplateFactory>().Instantiate(battle_testing::GridLevel(60));
        int stage = 0;
        _level->ChangeCurrentStage(stage, 3);
        _context.LevelController.Load(*_level);
        _level->PreStartCurrentStage();
        _level->StartCurrentStage();
        _context.Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::Started);
    }
    void TearDown() override { _context.LevelController.Unload(); }

    battle_testing::BattleTestContext _context;
    std::unique_ptr<LevelInfo> _level;
};

TEST_F(PopulationProductionSystemTest, EveryBuildingOfTheStageProducesEachFrame) {
    // 121 frames of 1/60 s come to about 2.017 s, one frame past two seconds.
    _context.Step(121, 1.0 / 60.0);

    for (const Building* building : _level->CurrentBuildings()) {
        EXPECT_GT(building->CurrentPopulation(), 5) << building->Settings().Name;
    }
    EXPECT_EQ(_context.Resolve<ForcesBalance>().GetPlayerZones(app::PlayerType::Player), 1);
}

TEST_F(PopulationProductionSystemTest, AFrameOfProductionAndForcesAllocatesNothingAfterWarmUp) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "no allocation hooks in this build";
    }
    testing_support::AllocationCounter counter;
    counter.Start();
    // Forces one heap allocation to prove that the counter counts. With a dead counter the zero
    // expected at the end would pass without meaning anything.
    std::vector<int> proof(3);
    ASSERT_GT(counter.Stop(), 0u) << proof.size();
    // Warm-up long enough for every building to reach its limit and keep producing up to it.
    _context.Step(60 * 30, 1.0 / 60.0);
    // Gives one settled building room for three more, so the 240 measured frames (4 s) include
    // real production and not only buildings at their limit. The index needs a level with at least
    // six buildings.
    _level->CurrentBuildings()[5]->RemovePopulation(3);

    counter.Start();
    _context.Step(240, 1.0 / 60.0);
    // Stopped before the expectation, so that allocations made by the test framework stay out of
    // the count.
    const std::size_t allocations = counter.Stop();

    EXPECT_EQ(allocations, 0u);
}

TEST_F(PopulationProductionSystemTest, AnUnloadedLevelProducesNoMore) {
    // TearDown unloads once more after this test, so Unload has to accept a second call.
    _context.LevelController.Unload();
    const int before = _level->CurrentBuildings()[0]->CurrentPopulation();

    _context.Step(120, 1.0 / 60.0);

    EXPECT_EQ(_level->CurrentBuildings()[0]->CurrentPopulation(), before);
}

}  // namespace
}  // namespace brevok::Gameplays
