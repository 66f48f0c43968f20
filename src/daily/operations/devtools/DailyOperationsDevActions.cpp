/*
 * Runs the developer actions on top of the mode's query, progress and launch services. Check,
 * StartMission and Reroll first pass the shared gate in IsOpen, then call their service inside a
 * try block and turn the outcome into a log line or a bool. DescribeMissions tests the same two
 * conditions by itself and returns text lines instead.
 */
#include "daily/operations/devtools/DailyOperationsDevActions.h"

#include <exception>

#include <fmt/format.h>

#include "battle/objectives/CombatObjectives.h"
#include "battle_rules/modifiers/EBattleModifierType.h"
#include "daily/operations/config/DailyOperationsAvailableStateProvider.h"
#include "daily/operations/config/DailyOperationsConfigProvider.h"
#include "daily/operations/gameplay/DailyOperationsGameplayLauncher.h"
#include "daily/operations/generation/DailyOperationsGeneratorController.h"
#include "daily/operations/queries/DailyOperationsProgressService.h"
#include "daily/operations/queries/DailyOperationsStateQueryService.h"
#include "platform/core/Log.h"

namespace brevok::App::DailyOperations::DevTools {

namespace {

using Gameplays::BattleModifiers::BattleModifierTypeExtensions;
using Gameplays::BattleModifiers::EBattleModifierType;

}  // namespace

bool DailyOperationsDevActions::IsOpen(const char* action) const {
    // The switch is tested before the level, so a disabled mode is reported as switched off even
    // when the player's level is too low as well.
    if (!_config.IsEnabled()) {
        platform::Log::Warning("DailyOperationsDevActions", action, "daily operations are switched off");
        return false;
    }
    if (!_config.CanUseOnCurrentLevel()) {
        platform::Log::Warning(
            "DailyOperationsDevActions", action,
            fmt::format("daily operations open at level {}", _config.AvailableFromLevel()));
        return false;
    }
    return true;
}

bool DailyOperationsDevActions::Check() {
    if (!IsOpen("Check")) {
        return false;
    }
    try {
        const auto snapshot = _queries.GetCurrentStateSnapshot();
        // Availability follows the mission count: a snapshot without missions marks the mode
        // unavailable, just as a failed query does in the handler below.
        _available.SyncStateAfterGenerationCheck(!snapshot.Missions.empty());
        platform::Log::Info(
            "DailyOperationsDevActions", "Check",
            fmt::format("operation {} with {} missions under {}; available {}", snapshot.OperationId,
                        snapshot.Missions.size(), BattleModifierTypeExtensions::Name(snapshot.ModifierType),
                        _available.IsAvailableState()));
        return !snapshot.Missions.empty();
    } catch (const std::exception& error) {
        // The query threw before availability could be told, so it is set here; otherwise the
        // state from an earlier check would stay in force.
        _available.SyncStateAfterGenerationCheck(false);
        platform::Log::Error("DailyOperationsDevActions", "Check", error.what());
        return false;
    }
}

std::vector<std::string> DailyOperationsDevActions::DescribeMissions() {
    std::vector<std::string> lines;
    // IsOpen is not used here because it logs a warning on refusal, and the developer page calls
    // this method on each draw.
    if (!_config.IsEnabled() || !_config.CanUseOnCurrentLevel()) {
        return lines;
    }
    try {
        const auto snapshot = _queries.GetCurrentStateSnapshot();
        for (const auto& mission : snapshot.Missions) {
            // The snapshot gives number and completion, while the objective comes from a separate
            // query per mission. A line reads like "2. objective / modifier (completed)", and the
            // page parses the leading number, so it must stay first.
            const auto data = _queries.GetCurrentMissionData(mission.MissionNumber);
            lines.push_back(fmt::format("{}. {} / {}{}", mission.MissionNumber,
                                        Gameplays::CombatObjectiveTypeName(data.ObjectiveType),
                                        BattleModifierTypeExtensions::Name(snapshot.ModifierType),
                                        mission.IsCompleted ? " (completed)" : ""));
        }
    } catch (const std::exception& error) {
        // Lines built before the error are still returned, so the list can be shorter than the
        // day's missions.
        platform::Log::Error("DailyOperationsDevActions", "DescribeMissions", error.what());
    }
    return lines;
}

bool DailyOperationsDevActions::StartMission(int missionNumber) {
    if (!IsOpen("StartMission")) {
        return false;
    }
    try {
        // The launcher gets the number unchecked; a number it rejects by throwing ends in the
        // handler below as false.
        _launcher.StartMission(missionNumber);
        return true;
    } catch (const std::exception& error) {
        platform::Log::Error("DailyOperationsDevActions", "StartMission", error.what());
        return false;
    }
}

bool DailyOperationsDevActions::Reroll() {
    if (!IsOpen("Reroll")) {
        return false;
    }
    try {
        EBattleModifierType modifier = EBattleModifierType::NONE;
        // The result only chooses the log text. An unchanged modifier still makes Reroll return
        // true, because false stands for a closed gate or an error.
        const bool changed = _progress.TryRerollCurrentModifier(modifier, true);
        platform::Log::Info(
            "DailyOperationsDevActions", "Reroll",
            fmt::format("the day's modifier is {}{}", BattleModifierTypeExtensions::Name(modifier),
                        changed ? "" : " (unchanged)"));
        return true;
    } catch (const std::exception& error) {
        platform::Log::Error("DailyOperationsDevActions", "Reroll", error.what());
        return false;
    }
}

}  // namespace brevok::App::DailyOperations::DevTools
