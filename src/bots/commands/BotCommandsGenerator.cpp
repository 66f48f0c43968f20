/*
 * Turns a snapshot into a list of candidate commands, appended to what the caller's list already
 * holds. For defence and for attack, CollectOwned picks the source buildings, then for each subset
 * size CollectSubsets writes the subsets into one flat id list, and every valid pairing of subset
 * and target goes through AddCommand. Commands refer to their subset by offset into that list, so
 * it may only grow during a call. Cut, once set by a full list, ends the loops over sizes and
 * targets.
 */
#include "bots/commands/BotCommandsGenerator.h"

#include <algorithm>
#include <span>

#include "bots/commands/BotCommandCombinationsHelper.h"
#include "bots/commands/BotCommandInterestService.h"
#include "bots/state/BotSimulationState.h"

namespace brevok::Bots {

using Commands::BotCommandCombinationsHelper;

void BotCommandsGenerator::GeneratePossibleCommands(std::vector<BotCommand>& commands,
                                                    const BotSimulationState& state, app::PlayerType botOwner,
                                                    int maxSources, const BotCommandInterestService& interest,
                                                    ECommandType mask, bool isPartialMoveEnabled) {
    // A fresh scratch has no practical limit on the number of commands, and its Cut flag is lost
    // to the caller.
    Scratch scratch;
    GeneratePossibleCommands(commands, state, botOwner, maxSources, interest, mask, isPartialMoveEnabled,
                             scratch);
}

void BotCommandsGenerator::GeneratePossibleCommands(std::vector<BotCommand>& commands,
                                                    const BotSimulationState& state, app::PlayerType botOwner,
                                                    int maxSources, const BotCommandInterestService& interest,
                                                    ECommandType mask, bool isPartialMoveEnabled,
                                                    Scratch& scratch) {
    // Done once per call, not per kind of command: defence commands already refer to the flat list
    // when attack adds its subsets.
    ResetFlat(scratch);
    scratch.Cut = false;
    if (HasAny(mask, ECommandType::Wait)) {
        GenerateWaitCommands(commands, state, interest, scratch);
    }
    if (HasAny(mask, ECommandType::Defence)) {
        GenerateDefenceCommands(commands, state, botOwner, maxSources, interest, isPartialMoveEnabled,
                                scratch);
    }
    if (HasAny(mask, ECommandType::Attack)) {
        GenerateAttackCommands(commands, state, botOwner, maxSources, interest, mask, isPartialMoveEnabled,
                               scratch);
    }
}

// The type follows from the target's owner alone; the bot's owner plays no part.
ECommandType BotCommandsGenerator::GetAttackCommandType(app::PlayerType, app::PlayerType targetOwner) {
    if (targetOwner == app::PlayerType::Neutral) {
        return ECommandType::Attack_Neutral;
    }
    if (targetOwner == app::PlayerType::Player) {
        return ECommandType::Attack_Player;
    }
    return ECommandType::Attack_EnemyBot;
}

void BotCommandsGenerator::ResetFlat(Scratch& scratch) {
    // A count of 1 means only the scratch holds the list. If a command still shared it, clearing
    // would change that command's sources, so a new list is started instead. Clearing keeps the
    // storage for reuse.
    if (!scratch.Flat || scratch.Flat.use_count() != 1) {
        scratch.Flat = std::make_shared<std::vector<int>>();
    } else {
        scratch.Flat->clear();
    }
}

void BotCommandsGenerator::GenerateWaitCommands(std::vector<BotCommand>& commands,
                                                const BotSimulationState& state,
                                                const BotCommandInterestService& interest, Scratch& scratch) {
    // Without sources the multiplier is 1, so a wait command is never dropped for lack of
    // interest; only a full list keeps it out.
    TryAddCommand(commands, state, interest, ECommandType::Wait, nullptr, 0, 0, -1, false, scratch);
}

int BotCommandsGenerator::CollectOwned(const BotSimulationState& state, app::PlayerType botOwner,
                                       Scratch& scratch) {
    // Also wipes the marks of an earlier collection, since the scratch is reused.
    scratch.Marks.assign(static_cast<std::size_t>(state.BuildingsCount), false);
    scratch.Owned.clear();
    for (int i = 0; i < state.BuildingsCount; ++i) {
        const BuildingModel& building = state.Buildings[static_cast<std::size_t>(i)];
        if (building.Owner == botOwner && building.CurrentPopulation >= 1.0f) {
            scratch.Owned.push_back(i);
        }
    }
    if (static_cast<int>(scratch.Owned.size()) > MAX_SOURCE_BUILDINGS) {
        // Keep the strongest, then go back to id order so the subsets stay ascending.
        std::stable_sort(scratch.Owned.begin(), scratch.Owned.end(), [&state](int a, int b) {
            // Equal populations compare as neither before the other, so the stable sort leaves the
            // lower id first.
            return state.Buildings[static_cast<std::size_t>(a)].CurrentPopulation >
                   state.Buildings[static_cast<std::size_t>(b)].CurrentPopulation;
        });
        scratch.Owned.resize(MAX_SOURCE_BUILDINGS);
        std::sort(scratch.Owned.begin(), scratch.Owned.end());
    }
    // Marks are set after the cut to MAX_SOURCE_BUILDINGS, so a building dropped there is no
    // defence target either.
    for (int id : scratch.Owned) {
        scratch.Marks[static_cast<std::size_t>(id)] = true;
    }
    return static_cast<int>(scratch.Owned.size());
}

void BotCommandsGenerator::CollectSubsets(int k, Scratch& scratch) {
    // Only the list of starts is emptied. Flat keeps its earlier runs, because commands of the
    // sizes done before point into them.
    scratch.Subsets.clear();
    scratch.SubsetSize = k;
    std::vector<int>& flat = *scratch.Flat;
    BotCommandCombinationsHelper::ForEachCombination(
        std::span<const int>(scratch.Owned), k, scratch.Ranks, scratch.Ids,
        [&scratch, &flat](std::span<const int> ids) {
            // The start is taken before the ids are appended, and kept as an offset because growth
            // may move the storage. With Owned {2, 5, 7}, k = 2 and an empty Flat, Flat becomes 2,
            // 5, 2, 7, 5, 7 and Subsets 0, 2, 4.
            scratch.Subsets.push_back(static_cast<int>(flat.size()));
            flat.insert(flat.end(), ids.begin(), ids.end());
        });
}

void BotCommandsGenerator::GenerateDefenceCommands(std::vector<BotCommand>& commands,
                                                   const BotSimulationState& state, app::PlayerType botOwner,
                                                   int maxSources, const BotCommandInterestService& interest,
                                                   bool isPartialMoveEnabled, Scratch& scratch) {
    const int c = CollectOwned(state, botOwner, scratch);
    // Defence needs a source and a different building to send to.
    if (c < 2) {
        return;
    }
    // A target cannot be its own source, so at most c - 1 buildings can send. Larger subsets go
    // first, so they are the ones kept when the list fills up. A maxSources below 1 gives no
    // commands.
    for (int n = std::min(c - 1, maxSources); n >= 1 && !scratch.Cut; --n) {
        CollectSubsets(n, scratch);
        for (int target = state.BuildingsCount - 1; target >= 0 && !scratch.Cut; --target) {
            if (!scratch.Marks[static_cast<std::size_t>(target)]) {
                continue;
            }
            const std::vector<int>& flat = *scratch.Flat;
            // This loop does not test Cut. After the list fills, its remaining subsets are still
            // rated, but AddCommand refuses them.
            for (int start : scratch.Subsets) {
                const auto first = flat.begin() + start;
                // Skips subsets that contain the target itself.
                if (std::find(first, first + scratch.SubsetSize, target) != first + scratch.SubsetSize) {
                    continue;
                }
                AddMoveCommandVariants(commands, state, interest, ECommandType::Defence, scratch, start,
                                       target, isPartialMoveEnabled);
            }
        }
    }
}

void BotCommandsGenerator::GenerateAttackCommands(std::vector<BotCommand>& commands,
                                                  const BotSimulationState& state, app::PlayerType botOwner,
                                                  int maxSources, const BotCommandInterestService& interest,
                                                  ECommandType mask, bool isPartialMoveEnabled,
                                                  Scratch& scratch) {
    // Collected again because the mask may have left defence out. The subsets are also appended
    // anew, after any that defence wrote.
    const int c = CollectOwned(state, botOwner, scratch);
    // One building is enough here, unlike for defence, as the target is somebody else's.
    if (c == 0 || maxSources < 1 || scratch.Cut) {
        return;
    }
    // With the Attack_Player flag every building of another owner is a target, whoever that owner
    // is; without it only neutral ones are.
    const bool withOthers = HasAny(mask, ECommandType::Attack_Player);
    for (int n = std::min(c, maxSources); n >= 1 && !scratch.Cut; --n) {
        CollectSubsets(n, scratch);
        for (int target = 0; target < state.BuildingsCount && !scratch.Cut; ++target) {
            const app::PlayerType targetOwner = state.Buildings[static_cast<std::size_t>(target)].Owner;
            const bool isTarget =
                withOthers ? targetOwner != botOwner : targetOwner == app::PlayerType::Neutral;
            if (!isTarget) {
                continue;
            }
            const ECommandType type = GetAttackCommandType(botOwner, targetOwner);
            for (int start : scratch.Subsets) {
                AddMoveCommandVariants(commands, state, interest, type, scratch, start, target,
                                       isPartialMoveEnabled);
            }
        }
    }
}

void BotCommandsGenerator::AddMoveCommandVariants(std::vector<BotCommand>& commands,
                                                  const BotSimulationState& state,
                                                  const BotCommandInterestService& interest,
                                                  ECommandType type, Scratch& scratch, int subsetStart,
                                                  int target, bool isPartialMoveEnabled) {
    // Flat points to a non-const vector, so this reference binds to a converted temporary that
    // shares ownership until the method ends.
    const BotSourceIds& sources = scratch.Flat;
    // Both variants share the multiplier (an exp per call), so it is worked out once.
    const float multiplier = interest.CalculateMultiplier(
        state,
        std::span<const int>(*sources).subspan(static_cast<std::size_t>(subsetStart),
                                               static_cast<std::size_t>(scratch.SubsetSize)),
        target);
    // The full move takes the first free place, so when one place is left the partial variant is
    // refused.
    AddCommand(commands, type, sources, subsetStart, scratch.SubsetSize, target, false, multiplier, scratch);
    if (isPartialMoveEnabled) {
        AddCommand(commands, type, sources, subsetStart, scratch.SubsetSize, target, true, multiplier, scratch);
    }
}

void BotCommandsGenerator::TryAddCommand(std::vector<BotCommand>& commands, const BotSimulationState& state,
                                         const BotCommandInterestService& interest, ECommandType type,
                                         const BotSourceIds& sources, int offset, int count, int target,
                                         bool isPartialMove, Scratch& scratch) {
    // A null list becomes an empty span, for which the multiplier is 1 and the target is not
    // looked up.
    const std::span<const int> ids =
        sources ? std::span<const int>(*sources).subspan(static_cast<std::size_t>(offset),
                                                         static_cast<std::size_t>(count))
                : std::span<const int>();
    AddCommand(commands, type, sources, offset, count, target, isPartialMove,
               interest.CalculateMultiplier(state, ids, target), scratch);
}

void BotCommandsGenerator::AddCommand(std::vector<BotCommand>& commands, ECommandType type,
                                      const BotSourceIds& sources, int offset, int count, int target,
                                      bool isPartialMove, float multiplier, Scratch& scratch) {
    // The multiplier is tested first, so a command without interest neither takes up room nor sets
    // Cut.
    if (multiplier == 0.0f || !MakeRoom(commands, scratch)) {
        return;
    }
    // A null list is replaced by WAIT's empty one, so commands made here do not carry a null
    // Sources.
    BotCommand command{
        type,      sources ? sources : BotCommand::WAIT.Sources, sources ? count : 0, target, isPartialMove,
        multiplier};
    command.SourcesOffset = sources ? offset : 0;
    commands.push_back(std::move(command));
}

bool BotCommandsGenerator::MakeRoom(std::vector<BotCommand>& commands, Scratch& scratch) {
    // Entries that were in the list before the call count towards the limit too.
    if (commands.size() >= scratch.MaxCommands) {
        scratch.Cut = true;
        return false;
    }
    if (commands.size() == commands.capacity()) {
        // The list's own doubling could take it past the limit.
        commands.reserve(std::min(std::max<std::size_t>(16, 2 * commands.capacity()), scratch.MaxCommands));
    }
    return true;
}

}  // namespace brevok::Bots
