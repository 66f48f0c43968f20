// One candidate action of a bot: wait, or send from a set of own buildings to one target. A value;
// the source ids are a run of SourcesCount entries from SourcesOffset in a shared id list (a
// search's candidates all point into one flat list of subsets), and never change while a command
// refers to them.
#pragma once

#include <memory>
#include <span>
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
    // Where the command's run starts in Sources.
    int SourcesOffset = 0;

    // Source i of the first SourcesCount.
    [[nodiscard]] int SourceAt(int i) const {
        return (*Sources)[static_cast<std::size_t>(SourcesOffset + i)];
    }
    // The command's source ids; empty without sources.
    [[nodiscard]] std::span<const int> SourceIds() const {
        if (!Sources || SourcesCount <= 0) {
            return {};
        }
        return std::span<const int>(*Sources).subspan(static_cast<std::size_t>(SourcesOffset),
                                                      static_cast<std::size_t>(SourcesCount));
    }
    // The same command with a list of its own holding only its sources: it no longer refers to the
    // search's shared list.
    [[nodiscard]] BotCommand Detached() const;

    // The shared "do nothing" command.
    static const BotCommand WAIT;
};

}  // namespace brevok::Bots
