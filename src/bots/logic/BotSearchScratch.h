// The scratch memory of bot searches, one set per worker thread: the candidate and decision lists,
// the generator's buffers and the two simulation states. A search resets what it uses and never
// gives memory back, so after the first searches of a battle a search allocates nothing. Only the
// thread that owns a set touches it, and a search runs start to end on one thread.
#pragma once

#include <cstddef>
#include <vector>

#include "bots/commands/BotCommand.h"
#include "bots/commands/BotCommandsGenerator.h"
#include "bots/commands/BotDecision.h"
#include "bots/state/BotSimulationState.h"

namespace brevok::Bots {

struct BotSearchScratch {
    std::vector<BotCommand> Commands;
    std::vector<BotDecisionData> Decisions;
    // The decision indices in pick order.
    std::vector<int> Order;
    BotCommandsGenerator::Scratch Generator;
    // The state every candidate starts from, and the one a candidate is played on.
    BotSimulationState Base;
    BotSimulationState Work;

    // The calling thread's set.
    [[nodiscard]] static BotSearchScratch& ForThisThread();
    // Empties the lists, keeping their storage.
    void Reset();
    // Bytes the set holds now.
    [[nodiscard]] std::size_t Bytes() const;
};

}  // namespace brevok::Bots
