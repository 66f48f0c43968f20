/*
 * Checks how a search uses its reusable working memory, for the V3, V4 and V5 logic alike. One
 * test warms a scratch up and counts what a further search allocates. The others run the same
 * crowded stage with ample, tight and nearly no budget, and compare the candidates, the pick, the
 * memory use and the log. Each budgeted run resets the scratch with its budget before the search,
 * and the free runs reset it without one to give the result to compare with.
 */
#include "bots/logic/BotSearchScratch.h"

#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "bots/commands/BotAggressionUtility.h"
#include "bots/commands/BotCommandInterestService.h"
#include "bots/logic/v3/BotCalculationLogicV3.h"
#include "bots/logic/v4/BotCalculationLogicV4.h"
#include "bots/logic/v5/BotCalculationLogicV5.h"
#include "bots/random/BotsRandom.h"
#include "bots/support/StateBuilder.h"
#include "platform/async/CancellationToken.h"
#include "platform/jobs/MemoryBudget.h"
#include "support/AllocationCounter.h"
#include "support/LogCapture.h"

namespace {

using app::PlayerType;
using namespace brevok::Bots;

// A search on a scratch set that has seen a search of the same size allocates only the result's
// own source list: nothing per candidate, subset or simulated step.
TEST(BotSearchScratchTest, ARepeatedSearchOfEveryVersionAllocatesOnlyItsResult) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "the allocation counter needs a sanitizer build";
    }
    const BotSimulationState start = bots_testing::MakeState({{PlayerType::Second, 20.0f, 0.0f},
                                                              {PlayerType::Second, 14.0f, 6.0f},
                                                              {PlayerType::Second, 11.0f, 12.0f},
                                                              {PlayerType::Neutral, 5.0f, 18.0f},
                                                              {PlayerType::Neutral, 8.0f, 24.0f},
                                                              {PlayerType::Player, 15.0f, 30.0f},
                                                              {PlayerType::Third, 14.0f, 36.0f}});
    const BuildingStateInfos infos = bots_testing::InfosOf(start);
    BotCommandInterestService interest({});
    const platform::CancellationToken token;
    BotV5::BotPresetV5Data v5;
    v5.MaxBuildingsMove = 2;
    v5.MaxCommandsCombinations = 6;
    v5.CommandInDecisionOrder = 2;
    v5.IsPartialMoveEnabled = true;
    V4::BotPresetV4Data v4;
    v4.MaxBuildingsMove = 2;
    v4.IsPartialMoveEnabled = true;
    V3::BotPresetV3Data v3;
    v3.MaxBuildingsMove = 2;
    v3.CommandInDecisionOrder = {0, 2};
    v3.IsPartialMoveEnabled = true;
    // The versions take different arguments, so each is wrapped to one signature. V4 draws nothing
    // at random here and ignores the generator. Index 0 is V5, 1 is V4 and 2 is V3, which is the
    // number a failure prints.
    const std::function<BotCalculationResult(BotSearchScratch&, BotsRandom&)> searches[] = {
        [&](BotSearchScratch& scratch, BotsRandom& random) {
            return BotV5::BotCalculationLogicV5::Calculate(PlayerType::Second, PlayerType::Player, v5, infos,
                                                           start, interest, random, scratch, token);
        },
        [&](BotSearchScratch& scratch, BotsRandom&) {
            return V4::BotCalculationLogicV4::Calculate(PlayerType::Second, v4, infos, start, interest,
                                                        scratch, token);
        },
        [&](BotSearchScratch& scratch, BotsRandom& random) {
            return V3::BotCalculationLogicV3::Calculate(PlayerType::Second, v3, infos, start, interest,
                                                        random, scratch, token);
        },
    };
    for (std::size_t version = 0; version < 3; ++version) {
        BotSearchScratch scratch;
        BotsRandom random(9);
        // These runs let the lists grow to the size they need. The generator goes on between them,
        // so the counted run is not a replay of an earlier one, yet it must still find enough
        // room.
        for (int i = 0; i < 3; ++i) {
            scratch.Reset();
            (void)searches[version](scratch, random);
        }
        BotCalculationResult result;
        testing_support::AllocationCounter counter;
        // Reset comes before counting starts, so only the search itself is measured. It must keep
        // the lists' storage, or the search would have to allocate it again.
        scratch.Reset();
        counter.Start();
        result = searches[version](scratch, random);
        const std::size_t allocations = counter.Stop();

        // An empty search would allocate nothing and pass, so several scored candidates are
        // required as well.
        EXPECT_GT(scratch.Decisions.size(), 3u) << "version " << version;
        EXPECT_LE(allocations, 2u) << "version " << version;
        EXPECT_LT(scratch.Bytes(), 4u * 1024u * 1024u);
    }
}

// Ten of the bot's buildings and five others: about two thousand candidates of up to three sources.
BotSimulationState CrowdedStage() {
    std::vector<bots_testing::StateBuilding> buildings;
    for (int i = 0; i < 15; ++i) {
        const PlayerType owner =
            i < 10 ? PlayerType::Second : (i < 12 ? PlayerType::Player : PlayerType::Neutral);
        buildings.push_back({owner, 10.0f + static_cast<float>(i % 4), 6.0f * static_cast<float>(i % 5),
                             6.0f * static_cast<float>(i / 5)});
    }
    return bots_testing::MakeState(buildings);
}

// One logic version with its preset bound in, so the budget tests can loop over the versions. The
// name must match the one the logic writes to the log, since a test searches the log for it.
struct BudgetedSearch {
    const char* name;
    // Whether the candidates kept are the first ones generated (V5 shuffles them before scoring).
    bool keepsGeneratedOrder;
    std::function<BotCalculationResult(const BotSimulationState&, BotSearchScratch&)> run;
};

std::vector<BudgetedSearch> BudgetedSearches(const BuildingStateInfos& infos,
                                             const BotCommandInterestService& interest) {
    // The returned functions use the token after this function has ended, so it needs static
    // lifetime.
    static const platform::CancellationToken token;
    BotV5::BotPresetV5Data v5;
    v5.MaxBuildingsMove = 3;
    v5.MaxCommandsCombinations = 8;
    v5.CommandInDecisionOrder = 2;
    V4::BotPresetV4Data v4;
    v4.MaxBuildingsMove = 3;
    v4.TraceDuration = 3.0f;
    V3::BotPresetV3Data v3;
    v3.MaxBuildingsMove = 3;
    v3.TraceDuration = 3.0f;
    v3.CommandInDecisionOrder = {0, 2};
    return {
        {"BotCalculationLogicV5", false,
         [=, &interest](const BotSimulationState& start, BotSearchScratch& scratch) {
             // A new generator with the same seed for each run makes a free and a budgeted search
             // draw alike, so their results can be compared.
             BotsRandom random(5);
             return BotV5::BotCalculationLogicV5::Calculate(PlayerType::Second, PlayerType::Player, v5, infos,
                                                            start, interest, random, scratch, token);
         }},
        {"BotCalculationLogicV4", true,
         [=, &interest](const BotSimulationState& start, BotSearchScratch& scratch) {
             return V4::BotCalculationLogicV4::Calculate(PlayerType::Second, v4, infos, start, interest,
                                                         scratch, token);
         }},
        {"BotCalculationLogicV3", true,
         [=, &interest](const BotSimulationState& start, BotSearchScratch& scratch) {
             BotsRandom random(5);
             return V3::BotCalculationLogicV3::Calculate(PlayerType::Second, v3, infos, start, interest,
                                                         random, scratch, token);
         }},
    };
}

// Weights are left out on purpose of the comparison, which covers what the command does. The
// source lists must match in length and order, so {0, 1} and {1, 0} count as different.
bool SameCommand(const BotCommand& a, const BotCommand& b) {
    return a.Type == b.Type && a.Target == b.Target && a.IsPartialMove == b.IsPartialMove &&
           std::equal(a.SourceIds().begin(), a.SourceIds().end(), b.SourceIds().begin(), b.SourceIds().end());
}

// A budget the search fits in changes nothing: same candidates, same pick.
TEST(BotSearchScratchTest, ASearchWithinItsBudgetPicksAsOneWithout) {
    const BotSimulationState start = CrowdedStage();
    const BuildingStateInfos infos = bots_testing::InfosOf(start);
    BotCommandInterestService interest({});
    for (const BudgetedSearch& search : BudgetedSearches(infos, interest)) {
        BotSearchScratch free;
        free.Reset();
        const BotCalculationResult expected = search.run(start, free);
        // The budget is declared before the scratch that refers to it, so it is destroyed after
        // it.
        platform::MemoryBudget budget(4u * 1024u * 1024u);
        BotSearchScratch bounded;
        testing_support::LogCapture log;

        bounded.Reset(&budget);
        const BotCalculationResult result = search.run(start, bounded);

        EXPECT_EQ(bounded.Commands.size(), free.Commands.size()) << search.name;
        EXPECT_EQ(result.Weight, expected.Weight) << search.name;
        EXPECT_TRUE(SameCommand(result.Command, expected.Command)) << search.name;
        // The highest use equals what the scratch holds at the end, so the lists are charged in
        // full and nothing beyond them was booked on the way.
        EXPECT_EQ(budget.Peak(), bounded.Bytes()) << search.name;
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 0) << search.name;
    }
}

// Room for a part of the candidates: they stop where the budget does, the search scores those it has and
// moves, the use never goes past the limit and the cut is logged.
TEST(BotSearchScratchTest, ASearchOverItsBudgetIsCutToTheCandidatesItHasAndLogsIt) {
    const BotSimulationState start = CrowdedStage();
    const BuildingStateInfos infos = bots_testing::InfosOf(start);
    BotCommandInterestService interest({});
    for (const BudgetedSearch& search : BudgetedSearches(infos, interest)) {
        BotSearchScratch free;
        free.Reset();
        (void)search.run(start, free);
        // Copied as the reference list. For V5 it holds what is left after shuffling and trimming,
        // so it serves only the versions that keep the generated order.
        const std::vector<BotCommand> all = free.Commands;
        // What the whole search held, with room for a quarter of its command list's places instead.
        platform::MemoryBudget budget(free.Bytes() - free.Commands.capacity() * sizeof(BotCommand) +
                                      free.Commands.capacity() / 4 * BotSearchScratch::CANDIDATE_BYTES);
        BotSearchScratch bounded;
        testing_support::LogCapture log;

        bounded.Reset(&budget);
        const BotCalculationResult result = search.run(start, bounded);

        // With no decision the checks below would say nothing about a cut search that still moves,
        // so the test stops here.
        ASSERT_GT(bounded.Decisions.size(), 0u) << search.name;
        EXPECT_TRUE(bounded.Generator.Cut) << search.name;
        EXPECT_LE(budget.Peak(), budget.Limit()) << search.name;
        // The weight is compared exactly, because the result must be one of the scored decisions
        // and not a value worked out afresh.
        const auto scored = std::find_if(bounded.Decisions.begin(), bounded.Decisions.end(),
                                         [&](const BotDecisionData& d) { return d.Weight == result.Weight; });
        EXPECT_NE(scored, bounded.Decisions.end()) << search.name;
        if (search.keepsGeneratedOrder) {
            EXPECT_LT(bounded.Commands.size(), all.size()) << search.name;
            // The cut list must be an unbroken start of the full one. Skipping a large candidate
            // and going on with smaller ones would fail here.
            for (std::size_t i = 0; i < bounded.Commands.size(); ++i) {
                ASSERT_TRUE(SameCommand(bounded.Commands[i], all[i])) << search.name << " candidate " << i;
            }
        }
        // The message must name the logic that was cut and appear once for each search.
        EXPECT_EQ(log.Count(platform::LogLevel::Error, std::string(search.name) + "->Calculate"), 1)
            << search.name;
        EXPECT_EQ(
            log.Count(platform::LogLevel::Error, "budget of " + std::to_string(budget.Limit()) + " bytes"), 1)
            << search.name;
    }
}

// A budget too small for the lists themselves leaves no candidate: the search waits, and says why.
TEST(BotSearchScratchTest, ABudgetWithNoRoomForACandidateWaits) {
    const BotSimulationState start = CrowdedStage();
    const BuildingStateInfos infos = bots_testing::InfosOf(start);
    BotCommandInterestService interest({});
    for (const BudgetedSearch& search : BudgetedSearches(infos, interest)) {
        // 64 bytes can't hold the working lists, so the search runs out before it has a first
        // candidate.
        platform::MemoryBudget budget(64);
        BotSearchScratch scratch;
        testing_support::LogCapture log;

        scratch.Reset(&budget);
        const BotCalculationResult result = search.run(start, scratch);

        EXPECT_EQ(result.Command.Type, ECommandType::Wait) << search.name;
        // Wait comes back as the result although the list is empty, so the fallback does not need
        // a Wait command among the candidates.
        EXPECT_TRUE(scratch.Commands.empty()) << search.name;
        EXPECT_EQ(log.Count(platform::LogLevel::Error, "budget of 64 bytes"), 1) << search.name;
    }
}

}  // namespace
