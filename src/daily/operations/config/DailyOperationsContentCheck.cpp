/*
 * Cross-checks the daily operations config against the gift box, reward and visual configs, and
 * reports references that lead nowhere. FindGaps collects the findings as readable strings and
 * carries on after each one, so a single run lists them together. CheckOnce runs it on the stored
 * configs, logs the gaps as errors and remembers their number.
 */
#include "daily/operations/config/DailyOperationsContentCheck.h"

#include <algorithm>
#include <exception>

#include "battle/objectives/CombatObjectivesVisualConfig.h"
#include "battle_rules/modifiers/BattleModifiersVisualConfig.h"
#include "daily/operations/config/DailyOperationsConfig.h"
#include "daily/operations/config/DailyOperationsRewardGiftBoxesConfig.h"
#include "platform/core/Log.h"

namespace brevok::App::DailyOperations::Configs {

namespace {

// Scans the entries instead of calling GetVisualData, which throws for a missing type, so absence
// is a plain false.
bool HasObjectiveLook(const Gameplays::CombatObjectivesVisualConfig& visual, ECombatObjectiveType type) {
    const auto& entries = visual.VisualData();
    return std::any_of(entries.begin(), entries.end(), [type](const auto& entry) { return entry.ObjectiveType == type; });
}

bool HasModifierLook(const Gameplays::BattleModifiers::BattleModifiersVisualConfig& visual, EBattleModifierType type) {
    const auto& entries = visual.VisualData();
    return std::any_of(entries.begin(), entries.end(), [type](const auto& entry) { return entry.ModifierType == type; });
}

// Keeps the first occurrence and the order of discovery. An objective listed twice in one group
// gives one gap, but the same objective in two missions gives two, because the place is part of
// the text.
void AddUnique(std::vector<std::string>& gaps, std::string gap) {
    if (std::find(gaps.begin(), gaps.end(), gap) == gaps.end()) {
        gaps.push_back(std::move(gap));
    }
}

}  // namespace

std::vector<std::string> DailyOperationsContentCheck::FindGaps(
    const DailyOperationsConfig& config, const DailyOperationsRewardGiftBoxesConfig& giftBoxes,
    const Gameplays::CombatObjectivesVisualConfig& objectivesVisual,
    const Gameplays::BattleModifiers::BattleModifiersVisualConfig& modifiersVisual) {
    std::vector<std::string> gaps;
    const auto objectiveGap = [&](ECombatObjectiveType type, const std::string& where) {
        if (!HasObjectiveLook(objectivesVisual, type)) {
            AddUnique(gaps, "objective " + std::string(Gameplays::CombatObjectiveTypeName(type)) + " (" + where +
                                ") has no visual data");
        }
    };
    for (const OperationData& operation : config.OperationsConfig().Operations()) {
        for (const MissionData& mission : operation.Missions) {
            const std::string where =
                "operation " + std::to_string(operation.Id) + " mission " + std::to_string(mission.MissionNumber);
            // The lookup reports failure by throwing, so the exception's text becomes the gap and
            // the mission's remaining checks still run.
            try {
                (void)giftBoxes.GetGiftBoxDataByMissionNumber(mission.MissionNumber);
            } catch (const std::exception& failure) {
                AddUnique(gaps, where + ": " + failure.what());
            }
            // Ids match ignoring letter case, so "Win_1" finds a set named "win_1".
            if (config.WinRewardsConfig().FindRewards(mission.WinRewardsId) == nullptr) {
                AddUnique(gaps, where + ": win rewards " + mission.WinRewardsId + " are not configured");
            }
            objectiveGap(mission.ObjectiveType, where);
        }
    }
    // Groups are walked on their own because they can name objectives that no configured mission
    // uses.
    for (const ObjectiveGroupData& group : config.ObjectiveGroupsConfig().ObjectiveGroups()) {
        for (ECombatObjectiveType objective : group.Objectives) {
            objectiveGap(objective, "objective group " + group.Id);
        }
    }
    for (const ModifierData& modifier : config.ModifiersConfig().Modifiers()) {
        // NONE needs no look and is passed over. IsAvailable is not consulted, so a modifier that
        // is switched off is still listed when its look is absent.
        if (modifier.ModifierType != EBattleModifierType::NONE && !HasModifierLook(modifiersVisual, modifier.ModifierType)) {
            AddUnique(gaps, "modifier " + Gameplays::BattleModifiers::BattleModifierTypeExtensions::Name(modifier.ModifierType) +
                                " has no visual data");
        }
    }
    return gaps;
}

int DailyOperationsContentCheck::CheckOnce() {
    if (_checked) {
        return _gaps;
    }
    // Raised before the scan, so later calls return the stored count without scanning or logging
    // again: three gaps are logged once, and each later call just returns 3.
    _checked = true;
    const std::vector<std::string> gaps = FindGaps(_config, _giftBoxes, _objectivesVisual, _modifiersVisual);
    for (const std::string& gap : gaps) {
        platform::Log::Error("DailyOperationsContentCheck", "CheckOnce", gap);
    }
    _gaps = static_cast<int>(gaps.size());
    return _gaps;
}

}  // namespace brevok::App::DailyOperations::Configs
