#include "bots/logic/BotSearchScratch.h"

#include <functional>

#include <gtest/gtest.h>

#include "bots/commands/BotAggressionUtility.h"
#include "bots/commands/BotCommandInterestService.h"
#include "bots/logic/v3/BotCalculationLogicV3.h"
#include "bots/logic/v4/BotCalculationLogicV4.h"
#include "bots/logic/v5/BotCalculationLogicV5.h"
#include "bots/random/BotsRandom.h"
#include "bots/support/StateBuilder.h"
#include "platform/async/CancellationToken.h"
#include "support/AllocationCounter.h"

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
        for (int i = 0; i < 3; ++i) {
            scratch.Reset();
            (void)searches[version](scratch, random);
        }
        BotCalculationResult result;
        testing_support::AllocationCounter counter;
        scratch.Reset();
        counter.Start();
        result = searches[version](scratch, random);
        const std::size_t allocations = counter.Stop();

        EXPECT_GT(scratch.Decisions.size(), 3u) << "version " << version;
        EXPECT_LE(allocations, 2u) << "version " << version;
        EXPECT_LT(scratch.Bytes(), 4u * 1024u * 1024u);
    }
}

}  // namespace
