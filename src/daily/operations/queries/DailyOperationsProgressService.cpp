/*
 * Applies changes to the held day by copying its runtime data, altering the copy and handing it
 * back to the runtime data controller, which takes the save flag. Most operations get that copy
 * from GetRuntimeData, which throws when today has no day. TrySetMissionCompletedOnDay instead
 * compares the held day with the battle's launch date and turns failures into a log entry and
 * false. The modifier reroll is left to the generator.
 */
#include "daily/operations/queries/DailyOperationsProgressService.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/info/IDateTimeProvider.h"
#include "app/time/DateTimeExtensions.h"
#include "daily/operations/data/DailyOperationsCurrentRuntimeDataController.h"
#include "daily/operations/generation/DailyOperationsGeneratorController.h"
#include "platform/core/Log.h"

namespace brevok::App::DailyOperations {
namespace {

constexpr const char* ClassName = "DailyOperationsProgressService";

}  // namespace

Data::DailyOperationsRuntimeData DailyOperationsProgressService::GetRuntimeData() {
    // One reading serves both calls, so midnight passing between them cannot make the check reject
    // the day just ensured.
    const app::DateTime now = _dateTime.Now();
    (void)_generatorController.EnsureCurrentDayAndReturnGenerated(now);
    // A day that could not be generated leaves an older one held; it must not be changed for today.
    if (!_generatorController.HasCurrentDayData(now)) {
        throw std::logic_error("DailyOperationsProgressService->GetRuntimeData: runtime data is missing");
    }
    return _runtimeDataController.CurrentRuntimeData();
}

int DailyOperationsProgressService::RegisterLevelLaunch(bool autoSave) {
    Data::DailyOperationsRuntimeData data = GetRuntimeData();
    // The count is taken before data is moved away below. With 4 launches stored, 5 is both saved
    // and returned.
    const int count = ++data.CurrentDayLevelCount;
    _runtimeDataController.UpdateCurrentRuntimeData(std::move(data), autoSave);
    return count;
}

bool DailyOperationsProgressService::TrySetMissionCompleted(int missionNumber, bool autoSave) {
    Data::DailyOperationsRuntimeData data = GetRuntimeData();
    // Only the local copy has been touched here, so a mission that was already completed returns
    // without an update or a save.
    if (!data.TrySetMissionCompleted(missionNumber)) {
        return false;
    }
    _runtimeDataController.UpdateCurrentRuntimeData(std::move(data), autoSave);
    return true;
}

bool DailyOperationsProgressService::TrySetMissionCompletedOnDay(const app::DateTime& launchDate,
                                                                 int missionNumber, bool autoSave) {
    const std::string day = app::DateTimeExtensions::ToSerializableString(Data::DatePart(launchDate));
    try {
        (void)_generatorController.EnsureCurrentDayAndReturnGenerated(_dateTime.Now());
        // The held day is compared with the launch date, not with today. A battle launched on 3
        // May at 23:58 and won on 4 May at 00:05 normally finds the day of 4 May held and marks
        // nothing. If 4 May could not be generated, the day of 3 May is still held and the win
        // still counts.
        if (!_runtimeDataController.HasCurrentRuntimeData() ||
            !_runtimeDataController.CurrentRuntimeData().IsGeneratedForDate(launchDate)) {
            // The date changed during the battle: the new day's mission of that number is another one.
            platform::Log::Warning(
                ClassName, "TrySetMissionCompletedOnDay",
                fmt::format("the battle's day {} is over; mission {} is not marked completed", day,
                            missionNumber));
            return false;
        }
        Data::DailyOperationsRuntimeData data = _runtimeDataController.CurrentRuntimeData();
        // Tested first because TrySetMissionCompleted throws for an absent number, which would end
        // in the catch below as an error instead of this warning.
        if (data.FindMission(missionNumber) == nullptr) {
            platform::Log::Warning(
                ClassName, "TrySetMissionCompletedOnDay",
                fmt::format("the day {} holds no mission {}; nothing is marked", day, missionNumber));
            return false;
        }
        if (!data.TrySetMissionCompleted(missionNumber)) {
            return false;
        }
        _runtimeDataController.UpdateCurrentRuntimeData(std::move(data), autoSave);
        return true;
    } catch (const std::exception& failure) {
        platform::Log::Error(ClassName, "TrySetMissionCompletedOnDay", failure.what());
        return false;
    }
}

bool DailyOperationsProgressService::IsMissionCompleted(int missionNumber) {
    return GetRuntimeData().IsMissionCompleted(missionNumber);
}

bool DailyOperationsProgressService::TryRerollCurrentModifier(EBattleModifierType& modifierType,
                                                              bool autoSave) {
    // Must be read before the reroll replaces it. GetRuntimeData also throws here when today has
    // no day, so no reroll is tried then. modifierType is written even when the result is false.
    const EBattleModifierType previous = GetRuntimeData().CurrentModifierType;
    modifierType = _generatorController.RerollModifierForCurrentDay(autoSave);
    return modifierType != previous;
}

}  // namespace brevok::App::DailyOperations
