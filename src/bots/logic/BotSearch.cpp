/*
 * Reports a search's list memory to its worker's budget.
 */
#include "bots/logic/BotSearch.h"

#include "platform/jobs/MemoryBudget.h"

namespace brevok::Bots {

bool BotSearchContext::ChargeScratch() {
    if (Budget == nullptr) {
        return true;
    }
    // Counts capacity rather than size, since reserved but unused elements take up memory too.
    const std::size_t bytes =
        Candidates.capacity() * sizeof(BotCommand) + Decisions.capacity() * sizeof(BotDecisionData) +
        Scratch.Subsets.capacity() * sizeof(BotSourceIds) + Work.Groups.capacity() * sizeof(GroupModel) +
        Work.Buildings.capacity() * sizeof(BuildingModel);
    return Budget->Charge(bytes);
}

}  // namespace brevok::Bots
