// One search of a bot on a worker: its snapshot, its own generator (seeded from one draw of the
// battle's generator on the main thread when the search started), and the candidate and decision
// lists it alone fills. Nothing in it is shared with the main thread or with another search, so a
// stale search still winding down never touches the lists of the next one.
#pragma once

#include <vector>

#include "app/types/PlayerType.h"
#include "bots/commands/BotCommand.h"
#include "bots/commands/BotCommandsGenerator.h"
#include "bots/commands/BotDecision.h"
#include "bots/random/BotsRandom.h"
#include "bots/state/BotSimulationState.h"
#include "bots/state/BotStateUtility.h"
#include "platform/async/CancellationToken.h"

namespace platform {
class MemoryBudget;
}

namespace brevok::Bots {

// What a search gives back: the command to carry out and its score.
struct BotCalculationResult {
    float Weight = 0.0f;
    BotCommand Command = BotCommand::WAIT;
};

class BotSearchContext {
public:
    BotSearchContext(app::PlayerType owner, const BuildingStateInfos& infos, BotSimulationState startState,
                     BotsRandom random, platform::CancellationToken token)
        : Owner(owner),
          Infos(infos),
          StartState(std::move(startState)),
          Random(random),
          Token(std::move(token)) {}

    const app::PlayerType Owner;
    const BuildingStateInfos Infos;
    // Never changed by the search: it clones into Work first.
    const BotSimulationState StartState;
    BotsRandom Random;
    std::vector<BotCommand> Candidates;
    std::vector<BotDecisionData> Decisions;
    BotCommandsGenerator::Scratch Scratch;
    BotSimulationState Work;
    const platform::CancellationToken Token;
    // The task's budget while it runs; null outside a worker.
    platform::MemoryBudget* Budget = nullptr;

    // Throws OperationCanceledError once the loop that started the search has stopped: a search
    // calls it before each candidate.
    void ThrowIfCancelled() const { Token.ThrowIfCancellationRequested(); }
    // Charges the lists' memory to the budget; false past it.
    bool ChargeScratch();
};

}  // namespace brevok::Bots
