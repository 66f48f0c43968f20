/*
 * Checks that bot searches started through the runner work under a fixed memory budget and end in
 * a usable command. A search is handed to the runner as a function that receives a scratch, and
 * its result comes back as a task. The fixture steps the container's frames while that task is
 * pending. One test inspects the budget the scratch carries, and the other drives a V5 search that
 * is too large for it and reads the log.
 */
#include "bots/logic/BotSearchRunner.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "bots/commands/BotCommandInterestService.h"
#include "bots/logic/v5/BotCalculationLogicV5.h"
#include "bots/random/BotsRandom.h"
#include "bots/support/StateBuilder.h"
#include "platform/async/CancellationToken.h"
#include "platform/jobs/MemoryBudget.h"
#include "support/LogCapture.h"
#include "support/TaskValue.h"
#include "support/TestContainer.h"

namespace {

using app::PlayerType;
using namespace brevok::Bots;

class BotSearchRunnerTest : public ::testing::Test {
protected:
    // Steps frames until task ends (a worker takes real time, much more under a sanitizer).
    template <class T>
    bool StepUntilDone(const platform::Task<T>& task) {
        // The limit is real time on a steady clock, because a count of frames says nothing about
        // how long a worker needs. It only stops a hanging test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (task.Status() == platform::TaskStatus::Pending &&
               std::chrono::steady_clock::now() < deadline) {
            _test.Step(1);
            // The pause gives the worker time to run between frames instead of spinning through
            // them.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // True means the task has ended in any way, including failure, so a caller that needs a
        // result must still check the status.
        return task.Status() != platform::TaskStatus::Pending;
    }

    testing_support::TestContainer _test;
};

TEST_F(BotSearchRunnerTest, EverySearchRunsUnderTheSearchBudget) {
    // The budget has to be there in both timing modes, whichever way the search is run.
    for (const bool fixedFrames : {false, true}) {
        BotSearchTiming timing;
        timing.IsFixedFrames = fixedFrames;
        std::size_t limit = 0;
        std::size_t charged = 0;

        platform::Task<BotCalculationResult> task =
            BotSearchRunner::Run(timing,
                                 [&limit, &charged](BotSearchScratch& scratch) {
                                     // A scratch without a budget gives 0, so a missing budget
                                     // fails the comparison below instead of crashing the search.
                                     limit = scratch.Budget() != nullptr ? scratch.Budget()->Limit() : 0;
                                     // Reserving takes memory without adding a command, and Charge
                                     // then books it. The use must therefore reach at least 1000
                                     // commands' worth although the list is empty.
                                     scratch.Commands.reserve(1000);
                                     scratch.Charge();
                                     charged = scratch.Budget() != nullptr ? scratch.Budget()->Used() : 0;
                                     return BotCalculationResult{};
                                 },
                                 {});
        ASSERT_TRUE(StepUntilDone(task));

        EXPECT_EQ(limit, BotSearchRunner::SEARCH_MEMORY_BUDGET) << "fixed frames " << fixedFrames;
        EXPECT_GE(charged, 1000 * sizeof(BotCommand)) << "fixed frames " << fixedFrames;
    }
}

// Thirty of the bot's buildings with three sources a command: the candidates of the game's own V5
// search would take several times the budget. The search is cut, logged, and still sends.
TEST_F(BotSearchRunnerTest, AShippedSearchOverItsBudgetIsCutAndStillMoves) {
    std::vector<bots_testing::StateBuilding> buildings;
    // Buildings 0 to 29 are the bot's with 30 fighters each, 30 to 33 the player's and 34 to 39
    // neutral, with 2 each. They stand in rows of eight, 6 apart, so building 9 is at (6, 6).
    for (int i = 0; i < 40; ++i) {
        const PlayerType owner =
            i < 30 ? PlayerType::Second : (i < 34 ? PlayerType::Player : PlayerType::Neutral);
        buildings.push_back({owner, i < 30 ? 30.0f : 2.0f, 6.0f * static_cast<float>(i % 8),
                             6.0f * static_cast<float>(i / 8)});
    }
    BotSimulationState start = bots_testing::MakeState(buildings);
    // The infos are built from start here because start is moved into the search below.
    const BuildingStateInfos infos = bots_testing::InfosOf(start);
    BotCommandInterestService interest({});
    const BotSearchTiming timing;
    const BotV5::BotCalculationLogicV5 logic(interest, timing);
    BotV5::BotPresetV5Data settings;
    settings.MaxBuildingsMove = 3;
    settings.IsPartialMoveEnabled = true;
    settings.MaxCommandsCombinations = 6;
    settings.MyBalanceFactors = {1.0f, 10.0f, 1.0f};
    // Capturing begins before the search does, so that its message can't be missed.
    testing_support::LogCapture log;

    platform::Task<BotCalculationResult> task =
        logic.Calculate(PlayerType::Second, settings, infos, std::move(start), BotsRandom(3), {});
    ASSERT_TRUE(StepUntilDone(task));

    ASSERT_EQ(task.Status(), platform::TaskStatus::Completed);
    EXPECT_NE(testing_support::ValueOf(task).Command.Type, ECommandType::Wait);
    // Exactly one message is expected: the cut is reported once for the search, not once for each
    // candidate left out.
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "BotCalculationLogicV5->Calculate"), 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Error,
                        "budget of " + std::to_string(BotSearchRunner::SEARCH_MEMORY_BUDGET) + " bytes"),
              1);
    // The search stayed within its budget, so the worker reports no overrun of its own.
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "over its budget"), 0);
}

}  // namespace
