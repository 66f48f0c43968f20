// Builds a bot's candidate commands from a snapshot: wait, then defence between its own non-empty
// buildings, then attacks, each sending command from every subset of up to the maximum number of
// sources, and twice (full, then partial) with the partial-move flag. Commands whose interest
// multiplier is exactly 0 are dropped.
//
// The subsets come straight from the k-subset enumeration, so the work and memory grow with the
// number of subsets of at most maxSources buildings, not with 2^c. At most MAX_SOURCE_BUILDINGS own
// buildings are enumerated (the most populated, lowest id first on ties); up to that the candidates
// are those of the mask enumeration, in the same order. The list never holds more than the scratch's
// MaxCommands: generation stops there and sets Cut. Runs on a search's worker; reads only the
// snapshot and the interest service's stateless operations.
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "app/types/PlayerType.h"
#include "bots/commands/BotCommand.h"

namespace brevok::Bots {

class BotCommandInterestService;
class BotSimulationState;

class BotCommandsGenerator {
public:
    static constexpr int MAX_SOURCE_BUILDINGS = 30;
    // The most sources one command may have (a preset's maxBuildingsMove is clamped to it on load).
    // The candidates grow with the subsets of up to this many own buildings, and V3 and V4 score
    // every one: 4 sources would make 6,195 subsets on a 20-building stage against 1,350 for 3.
    static constexpr int MAX_BUILDINGS_MOVE = 3;

    // Scratch the generator reuses between calls. Every subset of one call is a run of the flat id
    // list, which the call's commands share; the list is cleared for the next call when no command
    // refers to it any more, else a fresh one is started.
    struct Scratch {
        std::vector<bool> Marks;
        std::vector<int> Owned;
        std::vector<int> Ranks;
        std::vector<int> Ids;
        std::shared_ptr<std::vector<int>> Flat;
        // Start of each subset of the current size in Flat.
        std::vector<int> Subsets;
        int SubsetSize = 0;
        // The most commands the list may hold (its storage included): a search's memory budget.
        std::size_t MaxCommands = std::numeric_limits<std::size_t>::max();
        // Set when a call stopped at MaxCommands with candidates left.
        bool Cut = false;
    };

    static void GeneratePossibleCommands(std::vector<BotCommand>& commands, const BotSimulationState& state,
                                         app::PlayerType botOwner, int maxSources,
                                         const BotCommandInterestService& interest, ECommandType mask,
                                         bool isPartialMoveEnabled, Scratch& scratch);
    static void GeneratePossibleCommands(std::vector<BotCommand>& commands, const BotSimulationState& state,
                                         app::PlayerType botOwner, int maxSources,
                                         const BotCommandInterestService& interest, ECommandType mask,
                                         bool isPartialMoveEnabled);

    [[nodiscard]] static ECommandType GetAttackCommandType(app::PlayerType botOwner,
                                                           app::PlayerType targetOwner);

private:
    static void GenerateWaitCommands(std::vector<BotCommand>& commands, const BotSimulationState& state,
                                     const BotCommandInterestService& interest, Scratch& scratch);
    static void GenerateDefenceCommands(std::vector<BotCommand>& commands, const BotSimulationState& state,
                                        app::PlayerType botOwner, int maxSources,
                                        const BotCommandInterestService& interest, bool isPartialMoveEnabled,
                                        Scratch& scratch);
    static void GenerateAttackCommands(std::vector<BotCommand>& commands, const BotSimulationState& state,
                                       app::PlayerType botOwner, int maxSources,
                                       const BotCommandInterestService& interest, ECommandType mask,
                                       bool isPartialMoveEnabled, Scratch& scratch);
    static void AddMoveCommandVariants(std::vector<BotCommand>& commands, const BotSimulationState& state,
                                       const BotCommandInterestService& interest, ECommandType type,
                                       Scratch& scratch, int subsetStart, int target,
                                       bool isPartialMoveEnabled);
    static void TryAddCommand(std::vector<BotCommand>& commands, const BotSimulationState& state,
                              const BotCommandInterestService& interest, ECommandType type,
                              const BotSourceIds& sources, int offset, int count, int target,
                              bool isPartialMove, Scratch& scratch);
    // Appends the command unless its multiplier is 0 or the list is full.
    static void AddCommand(std::vector<BotCommand>& commands, ECommandType type, const BotSourceIds& sources,
                           int offset, int count, int target, bool isPartialMove, float multiplier,
                           Scratch& scratch);
    // Room for one more command within MaxCommands, growing the list's storage no further than it;
    // false (and Cut set) when the list is full.
    static bool MakeRoom(std::vector<BotCommand>& commands, Scratch& scratch);
    static void ResetFlat(Scratch& scratch);
    // The bot's non-empty buildings in id order, at most MAX_SOURCE_BUILDINGS of them.
    static int CollectOwned(const BotSimulationState& state, app::PlayerType botOwner, Scratch& scratch);
    static void CollectSubsets(int k, Scratch& scratch);
};

}  // namespace brevok::Bots
