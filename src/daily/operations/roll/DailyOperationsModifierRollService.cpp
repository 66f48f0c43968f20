/*
 * Picks a modifier by filtering the configured pool and indexing what is left with one seeded
 * draw. TryRollModifier does the filtering, GetRandomIndex chooses the date to seed from, and Seed
 * and RandomIndex do the arithmetic. Each draw makes its own generator, so earlier draws affect a
 * later one only through usedModifiers and the roll number.
 */
#include "daily/operations/roll/DailyOperationsModifierRollService.h"

#include <algorithm>
#include <stdexcept>

#include "app/info/IDateTimeProvider.h"
#include "daily/operations/config/DailyOperationsConfig.h"
#include "daily/operations/roll/SubtractiveRandom.h"

namespace brevok::App::DailyOperations {

std::vector<EBattleModifierType> DailyOperationsModifierRollService::GetAvailableModifiers() const {
    std::vector<EBattleModifierType> available;
    for (const Configs::ModifierData& row : _config.ModifiersConfig().Modifiers()) {
        if (row.IsAvailable) {
            available.push_back(row.ModifierType);
        }
    }
    if (available.empty()) {
        throw std::logic_error(
            "DailyOperationsModifierRollService->GetAvailableModifiers: there are no available modifiers in "
            "config");
    }
    return available;
}

bool DailyOperationsModifierRollService::HasAvailableModifiers() const {
    const auto& modifiers = _config.ModifiersConfig().Modifiers();
    return std::any_of(modifiers.begin(), modifiers.end(),
                       [](const Configs::ModifierData& row) { return row.IsAvailable; });
}

bool DailyOperationsModifierRollService::TryRollModifier(const app::DateTime& localDate,
                                                         std::span<const EBattleModifierType> usedModifiers,
                                                         int currentDayRollNumber,
                                                         EBattleModifierType& modifier) const {
    std::vector<EBattleModifierType> candidates;
    // An empty pool throws here, so a false result means that the pool had modifiers but all of
    // them were used.
    for (const EBattleModifierType type : GetAvailableModifiers()) {
        if (std::find(usedModifiers.begin(), usedModifiers.end(), type) == usedModifiers.end()) {
            candidates.push_back(type);
        }
    }
    // This return also keeps a count of 0 away from the draw, which would give index 0 into an
    // empty vector.
    if (candidates.empty()) {
        modifier = EBattleModifierType::NONE;
        return false;
    }
    const int count = static_cast<int>(candidates.size());
    // The index counts within the filtered list in config order, so reordering rows or changing
    // usedModifiers can change the result for an unchanged seed.
    modifier = candidates[static_cast<std::size_t>(GetRandomIndex(localDate, currentDayRollNumber, count))];
    return true;
}

int DailyOperationsModifierRollService::Seed(const app::DateTime& date, int rollNumber) {
    // Year 2024, month 3, day 5 and roll 2 give 20240000 + 300 + 5 + 2 = 20240307.
    return rollNumber + date.Year() * 10000 + date.Month() * 100 + date.Day();
}

int DailyOperationsModifierRollService::RandomIndex(int seed, int count) {
    SubtractiveRandom random(seed);
    return random.Next(0, count);
}

int DailyOperationsModifierRollService::GetRandomIndex(const app::DateTime& localDate, int rollNumber,
                                                       int count) const {
    // With the option off, localDate is ignored and the clock's current date is used. Seed reads
    // only year, month and day, so the time of day has no effect.
    const app::DateTime source =
        _config.ModifiersConfig().IsRandomDependsOnDate() ? localDate : _dateTimeProvider.Now();
    return RandomIndex(Seed(source, rollNumber), count);
}

}  // namespace brevok::App::DailyOperations
