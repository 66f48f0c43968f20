#include "bots/logic/BotSearchScratch.h"

namespace brevok::Bots {

BotSearchScratch& BotSearchScratch::ForThisThread() {
    thread_local BotSearchScratch scratch;
    return scratch;
}

void BotSearchScratch::Reset() {
    Commands.clear();
    Decisions.clear();
    Order.clear();
}

std::size_t BotSearchScratch::Bytes() const {
    const auto state = [](const BotSimulationState& s) {
        return s.Groups.capacity() * sizeof(GroupModel) + s.Buildings.capacity() * sizeof(BuildingModel);
    };
    return Commands.capacity() * sizeof(BotCommand) + Decisions.capacity() * sizeof(BotDecisionData) +
           Order.capacity() * sizeof(int) + Generator.Subsets.capacity() * sizeof(int) +
           (Generator.Flat ? Generator.Flat->capacity() * sizeof(int) : 0) +
           Generator.Owned.capacity() * sizeof(int) + Generator.Ids.capacity() * sizeof(int) +
           Generator.Ranks.capacity() * sizeof(int) + Generator.Marks.capacity() / 8 + state(Base) +
           state(Work);
}

}  // namespace brevok::Bots
