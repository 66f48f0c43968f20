// The candidate enumeration by bit masks over every subset of the bot's non-empty buildings, with a
// 2^c combination array: the yardstick the command generator's direct enumeration is checked and
// measured against. At most 30 buildings.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "bots/commands/BotCommandCombinationsHelper.h"
#include "bots/commands/BotCommandInterestService.h"
#include "bots/commands/BotCommandsGenerator.h"
#include "bots/state/BotSimulationState.h"

namespace bots_testing {

// Appends to commands without clearing it, in a fixed order: the wait, then defence, then attack,
// and within the last two from the largest source sets down to single buildings.
inline void ReferenceGenerate(std::vector<brevok::Bots::BotCommand>& commands,
                              const brevok::Bots::BotSimulationState& state, app::PlayerType owner,
                              int maxSources, const brevok::Bots::BotCommandInterestService& interest,
                              brevok::Bots::ECommandType mask, bool partial) {
    using namespace brevok::Bots;
    using Commands::BotCommandCombinationData;
    using Commands::BotCommandCombinationsHelper;
    // A null sources pointer means no sources: the count is 0 and the interest service gets a null
    // array. Candidates with a multiplier of 0 are dropped here, so they never reach the list.
    auto add = [&](ECommandType type, const BotSourceIds& sources, int target, bool isPartial) {
        const int count = sources ? static_cast<int>(sources->size()) : 0;
        const float multiplier = interest.CalculateMultiplier(state, sources.get(), count, target);
        if (multiplier != 0.0f) {
            commands.push_back(
                {type, sources ? sources : BotCommand::WAIT.Sources, count, target, isPartial, multiplier});
        }
    };
    // The partial twin follows its full command directly. The multiplier depends on neither type
    // nor partial flag, so both are asked for with the same arguments.
    auto variants = [&](ECommandType type, const BotSourceIds& sources, int target) {
        add(type, sources, target, false);
        if (partial) {
            add(type, sources, target, true);
        }
    };
    // Waiting skips the variants helper because it has nothing to send in part; -1 stands for no
    // target.
    if (HasAny(mask, ECommandType::Wait)) {
        add(ECommandType::Wait, nullptr, -1, false);
    }
    std::vector<char> marksStorage(static_cast<std::size_t>(state.BuildingsCount), 0);
    std::span<bool> marks(reinterpret_cast<bool*>(marksStorage.data()), marksStorage.size());
    if (HasAny(mask, ECommandType::Defence)) {
        std::fill(marks.begin(), marks.end(), false);
        const int c = state.GetMyBuildings(marks, owner, true);
        // Defence needs a source and a different building to receive it, so one marked building is
        // not enough.
        if (c >= 2) {
            std::vector<BotCommandCombinationData> combinations(
                static_cast<std::size_t>(BotCommandCombinationsHelper::GetMaxCombinationsUsingBitsCount(c)));
            // At most c - 1 sources, since a set of all c would contain every possible target.
            // With c = 3 and maxSources of 2 or more, pairs give 3 candidates and singles 6,
            // before partial twins and dropped ones.
            for (int n = std::min(c - 1, maxSources); n >= 1; --n) {
                const int written =
                    BotCommandCombinationsHelper::GetAllCombinationsUsingBits(marks, n, combinations);
                // Targets run from the highest id down here but from the lowest up for attacks,
                // which shows in the order of the list.
                for (int target = state.BuildingsCount - 1; target >= 0; --target) {
                    // Marks serve for both sources and targets, so an own building that is empty
                    // is not offered for defence.
                    if (!marks[static_cast<std::size_t>(target)]) {
                        continue;
                    }
                    // The array is reused for each n, so only its first written entries belong to
                    // the current size.
                    for (int i = 0; i < written; ++i) {
                        const auto& ids = *combinations[static_cast<std::size_t>(i)].Combination;
                        if (std::find(ids.begin(), ids.end(), target) == ids.end()) {
                            variants(ECommandType::Defence,
                                     combinations[static_cast<std::size_t>(i)].Combination, target);
                        }
                    }
                }
            }
        }
    }
    if (HasAny(mask, ECommandType::Attack)) {
        // The marks are shared with the defence part and must be cleared before they are filled
        // again.
        std::fill(marks.begin(), marks.end(), false);
        const int c = state.GetMyBuildings(marks, owner, true);
        // One building is enough here, because the target is never among the sources; for the same
        // reason n may go up to c.
        if (c > 0 && maxSources >= 1) {
            std::vector<BotCommandCombinationData> combinations(
                static_cast<std::size_t>(BotCommandCombinationsHelper::GetMaxCombinationsUsingBitsCount(c)));
            const bool others = HasAny(mask, ECommandType::Attack_Player);
            for (int n = std::min(c, maxSources); n >= 1; --n) {
                const int written =
                    BotCommandCombinationsHelper::GetAllCombinationsUsingBits(marks, n, combinations);
                for (int target = 0; target < state.BuildingsCount; ++target) {
                    const app::PlayerType targetOwner =
                        state.Buildings[static_cast<std::size_t>(target)].Owner;
                    // With Attack_Player in the mask, every building not owned by the bot is a
                    // target, neutral ones included. Without it, only neutral ones are.
                    if (others ? targetOwner == owner : targetOwner != app::PlayerType::Neutral) {
                        continue;
                    }
                    for (int i = 0; i < written; ++i) {
                        variants(BotCommandsGenerator::GetAttackCommandType(owner, targetOwner),
                                 combinations[static_cast<std::size_t>(i)].Combination, target);
                    }
                }
            }
        }
    }
}

}  // namespace bots_testing
