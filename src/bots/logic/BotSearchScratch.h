// The scratch memory of bot searches, one set per worker thread: the candidate and decision lists,
// the generator's buffers and the two simulation states. A search resets what it uses and never
// gives memory back, so after the first searches of a battle a search allocates nothing. Only the
// thread that owns a set touches it, and a search runs start to end on one thread.
//
// A search runs under a memory budget bound by Reset: the whole set counts against it, storage kept
// from earlier searches included. The candidate list never grows past CandidateRoom; a search whose
// candidates would need more is cut to those it has, scores them and logs the cut.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "app/types/PlayerType.h"
#include "bots/commands/BotCommand.h"
#include "bots/commands/BotCommandsGenerator.h"
#include "bots/commands/BotDecision.h"
#include "bots/state/BotSimulationState.h"

namespace platform {
class MemoryBudget;
}

namespace brevok::Bots {

struct BotSearchScratch {
    // What one candidate takes: its command, its decision and its place in the pick order.
    static constexpr std::size_t CANDIDATE_BYTES = sizeof(BotCommand) + sizeof(BotDecisionData) + sizeof(int);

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
    // Empties the lists, keeping their storage, and binds the budget of the search that uses the
    // set next (null: none), charging it at once with what the set holds.
    void Reset(platform::MemoryBudget* budget = nullptr);
    // Bytes the set holds now.
    [[nodiscard]] std::size_t Bytes() const;
    [[nodiscard]] platform::MemoryBudget* Budget() const { return _budget; }

    // Limits the generator to the candidates the budget leaves room for once the states are sized
    // for start and the generator has listed the subsets of up to maxSources of owner's buildings;
    // no limit without a budget. Call before generating.
    void LimitCandidates(const BotSimulationState& start, app::PlayerType owner, int maxSources);
    // The most bytes the generator's subset lists take for up to maxSources of sources buildings,
    // each list at twice its length as it grows.
    [[nodiscard]] static std::size_t GeneratorListsBound(int sources, int maxSources);
    // Charges the budget with what the set grew by since the last charge; false once the use has
    // been past the limit (true without a budget).
    bool Charge();
    // After generating: charges, and when the generator stopped at its limit logs the cut as
    // search's error.
    void ChargeCandidates(std::string_view search);

private:
    [[nodiscard]] std::size_t GeneratorBytes() const;

    platform::MemoryBudget* _budget = nullptr;
    std::size_t _charged = 0;
};

}  // namespace brevok::Bots
