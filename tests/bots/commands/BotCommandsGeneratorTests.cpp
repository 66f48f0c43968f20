/*
 * Checks which candidate commands a bot is offered and in what order. Most tests build a small
 * state, run the generator for the Second player through the fixture, and inspect type, target,
 * sources and multiplier of the result. One test replays a grid of states against a separate
 * reference generator, so the order of candidates is part of the contract and not just their set.
 * The fixture's interest service feeds both sides of that comparison.
 */
#include "bots/commands/BotCommandsGenerator.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "bots/commands/BotCommandCombinationsHelper.h"
#include "bots/commands/BotCommandInterestService.h"
#include "bots/support/ReferenceCandidates.h"
#include "bots/support/StateBuilder.h"

namespace {

using app::PlayerType;
using bots_testing::MakeState;
using bots_testing::StateBuilding;
using brevok::Bots::BotCommand;
using brevok::Bots::BotCommandInterestService;
using brevok::Bots::BotCommandsGenerator;
using brevok::Bots::BotSimulationState;
using brevok::Bots::ECommandType;
using brevok::Bots::Commands::BotCommandCombinationData;
using brevok::Bots::Commands::BotCommandCombinationsHelper;

// Copies the source ids into a vector so that they can be compared and printed. A command without
// a source list, such as Wait, becomes an empty vector, because SourceIds is read only after the
// null check.
std::vector<int> Ids(const BotCommand& command) {
    return command.Sources ? std::vector<int>(command.SourceIds().begin(), command.SourceIds().end())
                           : std::vector<int>{};
}

class BotCommandsGeneratorTest : public ::testing::Test {
protected:
    // Fixes the owner to Second and starts from an empty list, so states in this suite need Second
    // buildings to produce sends.
    std::vector<BotCommand> Generate(const BotSimulationState& state, int maxSources, ECommandType mask,
                                     bool partial = false) {
        std::vector<BotCommand> commands;
        BotCommandsGenerator::GeneratePossibleCommands(commands, state, PlayerType::Second, maxSources,
                                                       _interest, mask, partial);
        return commands;
    }

    // Also handed to the reference generator, so a difference in multipliers cannot come from
    // different interest settings.
    BotCommandInterestService _interest{{}};
};

TEST_F(BotCommandsGeneratorTest, SubsetsOfTwoAmongIds146ComeInMaskOrder) {
    // The index is the building id: slots 1, 4 and 6 are set.
    bool marks[7] = {false, true, false, false, true, false, true};
    std::vector<BotCommandCombinationData> result(8);

    // The result has room for 8 entries, but only the first `written` ones belong to this call.
    // Counting masks upwards over {1, 4, 6} meets the two-bit masks 011, 101 and 110, which stand
    // for {1, 4}, {1, 6} and {4, 6}.
    const int written = BotCommandCombinationsHelper::GetAllCombinationsUsingBits(marks, 2, result);

    ASSERT_EQ(written, 3);
    EXPECT_EQ(*result[0].Combination, (std::vector<int>{1, 4}));
    EXPECT_EQ(*result[1].Combination, (std::vector<int>{1, 6}));
    EXPECT_EQ(*result[2].Combination, (std::vector<int>{4, 6}));

    std::vector<std::vector<int>> direct;
    std::vector<int> ranks, buffer;
    const int ids[] = {1, 4, 6};
    // The callback gets a span that does not own its ids, so each subset is copied before the next
    // one is produced.
    BotCommandCombinationsHelper::ForEachCombination(ids, 2, ranks, buffer, [&](std::span<const int> subset) {
        direct.emplace_back(subset.begin(), subset.end());
    });
    EXPECT_EQ(direct, (std::vector<std::vector<int>>{{1, 4}, {1, 6}, {4, 6}}));
}

TEST_F(BotCommandsGeneratorTest, TheDirectEnumerationGivesTheMaskEnumerationsCandidatesInOrder) {
    // `own` limits how many buildings Second may get and also sets the map size to own + 4. With 1
    // there are five buildings and only id 1 is Second's; with 8 there are twelve, and ids 1, 4, 7
    // and 10 are.
    for (int own : {1, 2, 5, 8}) {
        // Zero covers the case without any senders, and 8 exceeds the number of own buildings in
        // each of these states.
        for (int maxSources : {0, 1, 3, 8}) {
            std::vector<StateBuilding> buildings;
            for (int i = 0; i < own + 4; ++i) {
                const PlayerType owner = i % 3 == 1 && (i / 3) < own ? PlayerType::Second
                                         : i % 4 == 0                ? PlayerType::Player
                                         : i % 4 == 2                ? PlayerType::Third
                                                                     : PlayerType::Neutral;
                buildings.push_back({owner, static_cast<float>(1 + i % 4), static_cast<float>(i)});
            }
            BotSimulationState state = MakeState(buildings);
            // Id 2 exists in each state, as the smallest has five buildings, and it belongs to
            // Third. Its different weight makes multipliers vary by target, so a multiplier
            // attached to the wrong candidate shows up.
            state.Buildings[2].InterestWeight = 2.0f;
            for (ECommandType mask :
                 {ECommandType::All, ECommandType::Attack_Neutral | ECommandType::Defence}) {
                SCOPED_TRACE(testing::Message() << own << " own, " << maxSources << " sources");
                std::vector<BotCommand> reference;
                bots_testing::ReferenceGenerate(reference, state, PlayerType::Second, maxSources, _interest,
                                                mask, true);

                const std::vector<BotCommand> ours = Generate(state, maxSources, mask, true);

                // Has to stop the test on a mismatch, since the loop below indexes both lists by
                // the same position.
                ASSERT_EQ(ours.size(), reference.size());
                for (std::size_t i = 0; i < ours.size(); ++i) {
                    ASSERT_EQ(ours[i].Type, reference[i].Type) << i;
                    ASSERT_EQ(ours[i].Target, reference[i].Target) << i;
                    ASSERT_EQ(Ids(ours[i]), Ids(reference[i])) << i;
                    ASSERT_EQ(ours[i].IsPartialMove, reference[i].IsPartialMove) << i;
                    ASSERT_FLOAT_EQ(ours[i].InterestMultiplier, reference[i].InterestMultiplier) << i;
                }
            }
        }
    }
}

TEST_F(BotCommandsGeneratorTest, EdgeCasesOfTheCandidateList) {
    // The second building holds half a unit, which counts as empty, so id 0 is the only possible
    // sender.
    const BotSimulationState one = MakeState({{PlayerType::Second, 5.0f, 0.0f},
                                              {PlayerType::Second, 0.5f, 1.0f},
                                              {PlayerType::Neutral, 5.0f, 2.0f},
                                              {PlayerType::Player, 5.0f, 3.0f}});
    // One non-empty building: no defence, single-source attacks only.
    for (const BotCommand& command : Generate(one, 3, ECommandType::All)) {
        EXPECT_NE(command.Type, ECommandType::Defence);
        EXPECT_LE(command.SourcesCount, 1);
    }
    // No sources allowed: only Wait.
    const auto waitOnly = Generate(one, 0, ECommandType::All);
    ASSERT_EQ(waitOnly.size(), 1u);
    EXPECT_EQ(waitOnly[0].Type, ECommandType::Wait);
    EXPECT_EQ(waitOnly[0].Target, -1);
    EXPECT_FLOAT_EQ(waitOnly[0].InterestMultiplier, 1.0f);
    // Attack_Neutral without Attack_Player: neutral targets only.
    for (const BotCommand& command : Generate(one, 1, ECommandType::Attack_Neutral)) {
        EXPECT_EQ(command.Target, 2);
    }
    // With the partial flag every sending command comes twice, full first.
    const auto partial = Generate(one, 1, ECommandType::Attack, true);
    // One sender and two targets make two attacks, each in a full and a partial form. The neutral
    // target comes first, so positions 0 and 1 are neutral and position 2 starts the attack on
    // Player. Wait is absent because the mask holds attacks only.
    ASSERT_EQ(partial.size(), 4u);
    EXPECT_FALSE(partial[0].IsPartialMove);
    EXPECT_TRUE(partial[1].IsPartialMove);
    EXPECT_EQ(partial[2].Type, ECommandType::Attack_Player);
}

TEST_F(BotCommandsGeneratorTest, DefenceNeverTargetsAnEmptyBuildingOrSendsFromItsTarget) {
    const BotSimulationState state = MakeState({{PlayerType::Second, 5.0f, 0.0f},
                                                {PlayerType::Second, 0.0f, 1.0f},
                                                {PlayerType::Second, 4.0f, 2.0f},
                                                {PlayerType::Second, 3.0f, 3.0f}});
    const auto commands = Generate(state, 3, ECommandType::Defence);

    // Without this check an empty list would pass the loop untested and make front() below
    // undefined.
    ASSERT_FALSE(commands.empty());
    for (const BotCommand& command : commands) {
        // Id 1 has no units, so it may be neither a target nor, as checked below, a source.
        EXPECT_NE(command.Target, 1);
        for (int id : Ids(command)) {
            EXPECT_NE(id, command.Target);
            EXPECT_NE(id, 1);
        }
    }
    // Highest target first, two-source subsets before one-source ones.
    EXPECT_EQ(commands.front().Target, 3);
    // With target 3 excluded and id 1 empty, ids 0 and 2 are the remaining senders, so {0, 2} is
    // the only subset of two for this target.
    EXPECT_EQ(Ids(commands.front()), (std::vector<int>{0, 2}));
}

TEST_F(BotCommandsGeneratorTest, InterestDropsExcludedTargetsAndUnderflowingSources) {
    BotSimulationState state = MakeState({{PlayerType::Second, 5.0f, 0.0f},
                                          {PlayerType::Neutral, 5.0f, 1.0f},
                                          {PlayerType::Neutral, 5.0f, 2.0f}});
    // A weight of zero on a target removes it from the list altogether, leaving id 2 as the single
    // candidate.
    state.Buildings[1].InterestWeight = 0.0f;

    const auto commands = Generate(state, 1, ECommandType::Attack);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].Target, 2);
    EXPECT_NEAR(commands[0].InterestMultiplier, std::exp(-1.5f), 1e-6f);
    EXPECT_NEAR(commands[0].InterestMultiplier, 0.2231f, 1e-4f);

    // The heavy weight on the sole sender drives the exponential down until the multiplier is no
    // longer usable; a float exp reaches zero at exponents of about -104. Such a candidate is
    // dropped instead of being kept with a score factor of zero.
    state.Buildings[0].InterestWeight = 1000.0f;
    EXPECT_TRUE(Generate(state, 1, ECommandType::Attack).empty());
}

TEST_F(BotCommandsGeneratorTest, MoreThanThirtyOwnBuildingsAreCappedToTheStrongestThirty) {
    std::vector<StateBuilding> buildings;
    for (int i = 0; i < 40; ++i) {
        // Units grow with the id, from 1 at id 0 to 40 at id 39, so the strongest thirty are ids
        // 10 to 39.
        buildings.push_back({PlayerType::Second, static_cast<float>(1 + i), static_cast<float>(i)});
    }
    buildings.push_back({PlayerType::Neutral, 5.0f, 50.0f});
    const BotSimulationState state = MakeState(buildings);

    const auto commands = Generate(state, 1, ECommandType::Attack);

    // One neutral target and single-source attacks give one command per sender, so the command
    // count equals the number of senders kept. The first and last ids show that the kept buildings
    // are listed by rising id, not by falling strength.
    ASSERT_EQ(commands.size(), 30u);
    EXPECT_EQ(Ids(commands.front()), std::vector<int>{10});
    EXPECT_EQ(Ids(commands.back()), std::vector<int>{39});
}

}  // namespace
