// One decision as a bot executes it: wait, or move / defend from sources (indices into the stage's
// building list) to a target. A value.
#pragma once

#include "bots/commands/BotCommand.h"

namespace brevok::Bots {

enum class EBotDecisionType { Wait = 0, Move = 1, Defence = 2 };

struct BotDecision {
    EBotDecisionType Type = EBotDecisionType::Wait;
    BotSourceIds Sources;
    // How many leading entries of Sources are valid.
    int SourcesCount = 0;
    int Target = -1;
    bool IsPartialMove = false;

    static const BotDecision Wait;
};

// A scored candidate of a search: its index in the search's candidate list and its weight.
struct BotDecisionData {
    int CommandIndex = 0;
    float Weight = 0.0f;
};

}  // namespace brevok::Bots
