// Draws the day's battle modifier from the available pool, leaving out the modifiers already used,
// with a generator seeded from the date and the roll number: the same date, pool, history and roll
// number always give the same modifier. Stateless apart from its config. Main thread.
#pragma once

#include <span>
#include <vector>

#include "app/time/DateTime.h"
#include "battle_rules/modifiers/EBattleModifierType.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::App::DailyOperations::Configs {
class DailyOperationsConfig;
}

namespace brevok::App::DailyOperations {

using Gameplays::BattleModifiers::EBattleModifierType;

class DailyOperationsModifierRollService final {
public:
    using Inject = platform::di::Inject<const Configs::DailyOperationsConfig&,
                                        const Dravik::AppInfo::IDateTimeProvider&>;
    DailyOperationsModifierRollService(const Configs::DailyOperationsConfig& config,
                                       const Dravik::AppInfo::IDateTimeProvider& dateTime)
        : _config(config), _dateTimeProvider(dateTime) {}
    DailyOperationsModifierRollService(const DailyOperationsModifierRollService&) = delete;
    DailyOperationsModifierRollService& operator=(const DailyOperationsModifierRollService&) = delete;

    // The available modifiers in config order; none throws std::logic_error
    // "DailyOperationsModifierRollService->GetAvailableModifiers: there are no available modifiers in
    // config".
    [[nodiscard]] std::vector<EBattleModifierType> GetAvailableModifiers() const;
    // Whether the pool holds at least one available modifier.
    [[nodiscard]] bool HasAvailableModifiers() const;
    // One draw among the available modifiers not in usedModifiers; false and NONE when none is left.
    [[nodiscard]] bool TryRollModifier(const app::DateTime& localDate,
                                       std::span<const EBattleModifierType> usedModifiers,
                                       int currentDayRollNumber, EBattleModifierType& modifier) const;
    // The seed of a draw: rollNumber + year * 10000 + month * 100 + day of the date source.
    [[nodiscard]] static int Seed(const app::DateTime& date, int rollNumber);
    // The first value in [0, count) of a generator made with seed.
    [[nodiscard]] static int RandomIndex(int seed, int count);

private:
    [[nodiscard]] int GetRandomIndex(const app::DateTime& localDate, int rollNumber, int count) const;

    const Configs::DailyOperationsConfig& _config;
    const Dravik::AppInfo::IDateTimeProvider& _dateTimeProvider;
};

}  // namespace brevok::App::DailyOperations
