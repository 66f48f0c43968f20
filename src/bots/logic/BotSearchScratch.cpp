/*
 * Holds a bot search's buffers for reuse on one thread and bills their storage to a memory budget.
 * Reset comes first, since it binds the budget the other steps read. LimitCandidates then turns
 * the free part of that budget into a cap for the generator, and ChargeCandidates bills what
 * generating added. Sizes are taken from capacities, not lengths, because cleared lists keep their
 * storage.
 */
#include "bots/logic/BotSearchScratch.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/jobs/MemoryBudget.h"

namespace brevok::Bots {

namespace {

// Counts the k-element subsets of n. Multiplying before dividing keeps each division exact:
// Subsets(5, 2) goes 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10.
constexpr std::size_t Subsets(int n, int k) {
    std::size_t count = 1;
    for (int i = 1; i <= k; ++i) {
        count = count * static_cast<std::size_t>(n - k + i) / static_cast<std::size_t>(i);
    }
    return count;
}

std::size_t StateBytes(std::size_t groups, std::size_t buildings) {
    return groups * sizeof(GroupModel) + buildings * sizeof(BuildingModel);
}

std::size_t StateBytes(const BotSimulationState& s) {
    return StateBytes(s.Groups.capacity(), s.Buildings.capacity());
}

}  // namespace

BotSearchScratch& BotSearchScratch::ForThisThread() {
    thread_local BotSearchScratch scratch;
    return scratch;
}

void BotSearchScratch::Reset(platform::MemoryBudget* budget) {
    Commands.clear();
    Decisions.clear();
    Order.clear();
    // A cap left by the thread's previous search must not carry over to this one.
    Generator.MaxCommands = std::numeric_limits<std::size_t>::max();
    _budget = budget;
    // Starting from zero makes the charge below bill all kept storage to the new budget.
    _charged = 0;
    Charge();
}

std::size_t BotSearchScratch::Bytes() const {
    return Commands.capacity() * sizeof(BotCommand) + Decisions.capacity() * sizeof(BotDecisionData) +
           Order.capacity() * sizeof(int) + GeneratorBytes() + StateBytes(Base) + StateBytes(Work);
}

std::size_t BotSearchScratch::GeneratorBytes() const {
    return Generator.Subsets.capacity() * sizeof(int) +
           (Generator.Flat ? Generator.Flat->capacity() * sizeof(int) : 0) +
           Generator.Owned.capacity() * sizeof(int) + Generator.Ids.capacity() * sizeof(int) +
           Generator.Ranks.capacity() * sizeof(int) + Generator.Marks.capacity() / 8;
}

std::size_t BotSearchScratch::GeneratorListsBound(int sources, int maxSources) {
    const int n = std::clamp(sources, 0, BotCommandsGenerator::MAX_SOURCE_BUILDINGS);
    std::size_t ids = 0;
    std::size_t largest = 0;
    // Every subset is listed once for defence and once for attack; only one size's starts are kept.
    for (int k = 1; k <= std::min(n, maxSources); ++k) {
        // With n = 4 and maxSources = 2 the ids come to 8 + 24 = 32 and largest to 6. At 4 bytes
        // an int that gives 2 * 38 * 4 + 112 = 416 bytes.
        ids += 2 * Subsets(n, k) * static_cast<std::size_t>(k);
        largest = std::max(largest, Subsets(n, k));
    }
    // The owned, rank and id lists and the marks.
    const std::size_t small = 3 * static_cast<std::size_t>(n) * sizeof(int) + 64;
    return 2 * (ids + largest) * sizeof(int) + small;
}

void BotSearchScratch::LimitCandidates(const BotSimulationState& start, app::PlayerType owner,
                                       int maxSources) {
    if (_budget == nullptr || !_budget->IsLimited()) {
        Generator.MaxCommands = std::numeric_limits<std::size_t>::max();
        return;
    }
    const std::size_t lists = Commands.capacity() * sizeof(BotCommand) +
                              Decisions.capacity() * sizeof(BotDecisionData) + Order.capacity() * sizeof(int);
    // Both states take the snapshot's size on their first copy.
    const auto sized = [&start](const BotSimulationState& s) {
        return StateBytes(std::max(start.Groups.size(), s.Groups.capacity()),
                          std::max(start.Buildings.size(), s.Buildings.capacity()));
    };
    int sources = 0;
    for (int i = 0; i < start.BuildingsCount; ++i) {
        const BuildingModel& building = start.Buildings[static_cast<std::size_t>(i)];
        sources += building.Owner == owner && building.CurrentPopulation >= 1.0f ? 1 : 0;
    }
    const std::size_t generator = GeneratorBytes();
    // The candidate lists are taken out because CANDIDATE_BYTES pays for them below; leaving them
    // in would count them twice. States and generator go back in at the larger of their present
    // and expected size, as storage already held does not shrink.
    const std::size_t fixed = Bytes() - lists - StateBytes(Base) - StateBytes(Work) - generator +
                              sized(Base) + sized(Work) +
                              std::max(generator, GeneratorListsBound(sources, maxSources));
    // The comparison keeps the unsigned subtraction from wrapping. A limit of 1000 with 400 fixed
    // and 50 bytes a candidate would allow 12; fixed at or above the limit allows none.
    Generator.MaxCommands = fixed < _budget->Limit() ? (_budget->Limit() - fixed) / CANDIDATE_BYTES : 0;
}

bool BotSearchScratch::Charge() {
    if (_budget == nullptr) {
        return true;
    }
    const std::size_t now = Bytes();
    // Only growth is billed: going from 1000 to 1500 bytes charges 500, and a repeated call
    // without growth charges nothing.
    if (now > _charged) {
        _budget->Charge(now - _charged);
        _charged = now;
    }
    return !_budget->Overrun();
}

void BotSearchScratch::ChargeCandidates(std::string_view search) {
    Charge();
    if (!Generator.Cut || _budget == nullptr) {
        return;
    }
    platform::Log::Error(search, "Calculate",
                         fmt::format("the candidates need more than the search's budget of {} bytes "
                                     "({} bytes held at {} candidates); cut to those",
                                     _budget->Limit(), Bytes(), Commands.size()));
}

}  // namespace brevok::Bots
