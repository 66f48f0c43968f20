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
    Scratch scratch;
    GeneratePossibleCommands(commands, state, botOwner, maxSources, interest, mask, isPartialMoveEnabled,
                             scratch);
}

void BotCommandsGenerator::GeneratePossibleCommands(std::vector<BotCommand>& commands,
                                                    const BotSimulationState& state, app::PlayerType botOwner,
                                                    int maxSources, const BotCommandInterestService& interest,
                                                    ECommandType mask, bool isPartialMoveEnabled,
                                                    Scratch& scratch) {
    if (HasAny(mask, ECommandType::Wait)) {
        GenerateWaitCommands(commands, state, interest);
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

ECommandType BotCommandsGenerator::GetAttackCommandType(app::PlayerType, app::PlayerType targetOwner) {
    if (targetOwner == app::PlayerType::Neutral) {
        return ECommandType::Attack_Neutral;
    }
    if (targetOwner == app::PlayerType::Player) {
        return ECommandType::Attack_Player;
    }
    return ECommandType::Attack_EnemyBot;
}

void BotCommandsGenerator::GenerateWaitCommands(std::vector<BotCommand>& commands,
                                                const BotSimulationState& state,
                                                const BotCommandInterestService& interest) {
    TryAddCommand(commands, state, interest, ECommandType::Wait, nullptr, -1, false);
}

int BotCommandsGenerator::CollectOwned(const BotSimulationState& state, app::PlayerType botOwner,
                                       Scratch& scratch) {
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
            return state.Buildings[static_cast<std::size_t>(a)].CurrentPopulation >
                   state.Buildings[static_cast<std::size_t>(b)].CurrentPopulation;
        });
        scratch.Owned.resize(MAX_SOURCE_BUILDINGS);
        std::sort(scratch.Owned.begin(), scratch.Owned.end());
    }
    for (int id : scratch.Owned) {
        scratch.Marks[static_cast<std::size_t>(id)] = true;
    }
    return static_cast<int>(scratch.Owned.size());
}

void BotCommandsGenerator::CollectSubsets(int k, Scratch& scratch) {
    scratch.Subsets.clear();
    BotCommandCombinationsHelper::ForEachCombination(
        std::span<const int>(scratch.Owned), k, scratch.Ranks, scratch.Ids,
        [&scratch](std::span<const int> ids) {
            scratch.Subsets.push_back(std::make_shared<const std::vector<int>>(ids.begin(), ids.end()));
        });
}

void BotCommandsGenerator::GenerateDefenceCommands(std::vector<BotCommand>& commands,
                                                   const BotSimulationState& state, app::PlayerType botOwner,
                                                   int maxSources, const BotCommandInterestService& interest,
                                                   bool isPartialMoveEnabled, Scratch& scratch) {
    const int c = CollectOwned(state, botOwner, scratch);
    if (c < 2) {
        return;
    }
    for (int n = std::min(c - 1, maxSources); n >= 1; --n) {
        CollectSubsets(n, scratch);
        for (int target = state.BuildingsCount - 1; target >= 0; --target) {
            if (!scratch.Marks[static_cast<std::size_t>(target)]) {
                continue;
            }
            for (const BotSourceIds& subset : scratch.Subsets) {
                if (std::find(subset->begin(), subset->end(), target) != subset->end()) {
                    continue;
                }
                AddMoveCommandVariants(commands, state, interest, ECommandType::Defence, subset, target,
                                       isPartialMoveEnabled);
            }
        }
    }
}

void BotCommandsGenerator::GenerateAttackCommands(std::vector<BotCommand>& commands,
                                                  const BotSimulationState& state, app::PlayerType botOwner,
                                                  int maxSources, const BotCommandInterestService& interest,
                                                  ECommandType mask, bool isPartialMoveEnabled,
                                                  Scratch& scratch) {
    const int c = CollectOwned(state, botOwner, scratch);
    if (c == 0 || maxSources < 1) {
        return;
    }
    const bool withOthers = HasAny(mask, ECommandType::Attack_Player);
    for (int n = std::min(c, maxSources); n >= 1; --n) {
        CollectSubsets(n, scratch);
        for (int target = 0; target < state.BuildingsCount; ++target) {
            const app::PlayerType targetOwner = state.Buildings[static_cast<std::size_t>(target)].Owner;
            const bool isTarget =
                withOthers ? targetOwner != botOwner : targetOwner == app::PlayerType::Neutral;
            if (!isTarget) {
                continue;
            }
            const ECommandType type = GetAttackCommandType(botOwner, targetOwner);
            for (const BotSourceIds& subset : scratch.Subsets) {
                AddMoveCommandVariants(commands, state, interest, type, subset, target, isPartialMoveEnabled);
            }
        }
    }
}

void BotCommandsGenerator::AddMoveCommandVariants(std::vector<BotCommand>& commands,
                                                  const BotSimulationState& state,
                                                  const BotCommandInterestService& interest,
                                                  ECommandType type, const BotSourceIds& sources, int target,
                                                  bool isPartialMoveEnabled) {
    TryAddCommand(commands, state, interest, type, sources, target, false);
    if (isPartialMoveEnabled) {
        TryAddCommand(commands, state, interest, type, sources, target, true);
    }
}

void BotCommandsGenerator::TryAddCommand(std::vector<BotCommand>& commands, const BotSimulationState& state,
                                         const BotCommandInterestService& interest, ECommandType type,
                                         const BotSourceIds& sources, int target, bool isPartialMove) {
    const int count = sources ? static_cast<int>(sources->size()) : 0;
    const float multiplier = interest.CalculateMultiplier(state, sources.get(), count, target);
    if (multiplier == 0.0f) {
        return;
    }
    commands.push_back(BotCommand{type, sources ? sources : BotCommand::WAIT.Sources, count, target,
                                  isPartialMove, multiplier});
}

}  // namespace brevok::Bots
