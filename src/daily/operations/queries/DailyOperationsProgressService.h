// Changes the day of daily operations: counts launched battles, marks missions completed and rerolls
// the modifier. Every operation first makes sure the held day is today's (which may generate it) and
// writes through when autoSave is set. Main thread.
#pragma once

#include "app/time/DateTime.h"
#include "battle_rules/modifiers/EBattleModifierType.h"
#include "daily/operations/data/DailyOperationsRuntimeData.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
class IDateTimeProvider;
}
namespace brevok::App::DailyOperations::Configs {
class DailyOperationsConfig;
}
namespace brevok::App::DailyOperations::Data {
class DailyOperationsCurrentRuntimeDataController;
}

namespace brevok::App::DailyOperations {

using Gameplays::BattleModifiers::EBattleModifierType;

class DailyOperationsGeneratorController;

class DailyOperationsProgressService final {
public:
    using Inject = platform::di::Inject<DailyOperationsGeneratorController&,
                                        Data::DailyOperationsCurrentRuntimeDataController&,
                                        const Dravik::AppInfo::IDateTimeProvider&>;
    DailyOperationsProgressService(DailyOperationsGeneratorController& generator,
                                   Data::DailyOperationsCurrentRuntimeDataController& runtimeData,
                                   const Dravik::AppInfo::IDateTimeProvider& dateTime)
        : _generatorController(generator), _runtimeDataController(runtimeData), _dateTime(dateTime) {}
    DailyOperationsProgressService(const DailyOperationsProgressService&) = delete;
    DailyOperationsProgressService& operator=(const DailyOperationsProgressService&) = delete;

    // Counts one launch today and returns the new count. Without a day for today (one that could not
    // be generated) it throws std::logic_error
    // "DailyOperationsProgressService->GetRuntimeData: runtime data is missing" (as every operation
    // here but TrySetMissionCompletedOnDay).
    int RegisterLevelLaunch(bool autoSave);
    // Marks today's mission completed; false (nothing raised) when it already was. An absent number
    // throws std::logic_error.
    bool TrySetMissionCompleted(int missionNumber, bool autoSave);
    // Marks the mission completed on the day launchDate belongs to, which must still be the held day
    // after the day check; when that day is gone, or the mission is absent, nothing is marked, the log
    // says why, and it returns false. Never throws.
    bool TrySetMissionCompletedOnDay(const app::DateTime& launchDate, int missionNumber, bool autoSave);
    [[nodiscard]] bool IsMissionCompleted(int missionNumber);
    // Rerolls the day's modifier; modifierType is the rolled one (not the effective one), and the
    // result says whether it differs from the previous one.
    bool TryRerollCurrentModifier(EBattleModifierType& modifierType, bool autoSave);

private:
    [[nodiscard]] Data::DailyOperationsRuntimeData GetRuntimeData();

    DailyOperationsGeneratorController& _generatorController;
    Data::DailyOperationsCurrentRuntimeDataController& _runtimeDataController;
    const Dravik::AppInfo::IDateTimeProvider& _dateTime;
};

}  // namespace brevok::App::DailyOperations
