// One candidate action of a bot: wait, or send from a set of own buildings to one target. A value;
// the source ids are shared by every command made from the same subset, and never change.
#pragma once

#include <memory>
#include <vector>

#include "bots/commands/ECommandType.h"

namespace brevok::Bots {

using BotSourceIds = std::shared_ptr<const std::vector<int>>;

struct BotCommand {
    ECommandType Type = ECommandType::None;
    // Source building ids, ascending; may be null (no sources).
    BotSourceIds Sources;
    int SourcesCount = 0;
    // Target building id; -1 for Wait.
    int Target = -1;
    bool IsPartialMove = false;
    float InterestMultiplier = 1.0f;

    // Source i of the first SourcesCount.
    [[nodiscard]] int SourceAt(int i) const { return (*Sources)[static_cast<std::size_t>(i)]; }

    // The shared "do nothing" command.
    static const BotCommand WAIT;
};

}  // namespace brevok::Bots
