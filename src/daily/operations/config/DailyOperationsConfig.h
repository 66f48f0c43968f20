// The configuration of daily operations: the local switch, the opening level and the modifier switch,
// the pool of levels, the modifiers that may be rolled, the named objective groups, the operations
// with their missions and the reward sets. Loaded from configs/daily_operations.json; the balance
// parts are replaced by the daily operations sheet at start-up. Plain data, read anew at every call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/levels/LevelStageConfig.h"
#include "battle/objectives/CombatObjectives.h"
#include "battle/rewards/RewardsCollectionData.h"
#include "battle_rules/modifiers/EBattleModifierType.h"
#include "skins/skin_system/Skin.h"

namespace brevok::App::DailyOperations::Configs {

using Gameplays::ECombatObjectiveType;
using Gameplays::BattleModifiers::EBattleModifierType;

struct RemoteConfigData {
    bool _ignoreRemoteConfig = false;
    bool _isEnabled = true;
};

struct BalanceData {
    int _availableFromLevel = 1;
    bool _isModifiersDisabled = false;
};

// One row of the level pool: a campaign level, the 1-based stage number inside it and the objective
// group whose objectives may be played there ("any" for all of them).
struct LevelData {
    std::string LevelId;
    int StageIndex = 1;
    std::string ObjectiveGroupId;

    friend bool operator==(const LevelData&, const LevelData&) = default;
};

struct ModifierData {
    EBattleModifierType ModifierType = EBattleModifierType::NONE;
    bool IsAvailable = false;

    friend bool operator==(const ModifierData&, const ModifierData&) = default;
};

struct ObjectiveGroupData {
    std::string Id;
    std::vector<ECombatObjectiveType> Objectives;

    friend bool operator==(const ObjectiveGroupData&, const ObjectiveGroupData&) = default;
};

// The factors that turn the player's skin levels into the bots' skin levels of a mission.
struct DailyOperationsBotSkinLevelMultipliers {
    float Building = 1.0f;
    float Fighter = 1.0f;
    float Leader = 1.0f;

    // Fighter, Building or Leader; any other kind throws std::out_of_range naming "skinType".
    [[nodiscard]] float GetMultiplier(Quenby::SkinSystem::SkinType skinType) const;

    friend bool operator==(const DailyOperationsBotSkinLevelMultipliers&,
                           const DailyOperationsBotSkinLevelMultipliers&) = default;
};

struct MissionData {
    int MissionNumber = 0;
    ECombatObjectiveType ObjectiveType = ECombatObjectiveType::NONE;
    Gameplays::NeutralStageData Neutral;
    Gameplays::BotsStageData Bots;
    DailyOperationsBotSkinLevelMultipliers BotSkinLevelMultipliers;
    // The reward set of the first win of the mission on a day, and of every later win that day.
    std::string WinRewardsId;
    std::string ReplayRewardsId;

    friend bool operator==(const MissionData&, const MissionData&) = default;
};

struct OperationData {
    int Id = 0;
    std::vector<MissionData> Missions;

    friend bool operator==(const OperationData&, const OperationData&) = default;
};

struct WinRewardsData {
    std::string Id;
    project::Rewards::RewardsCollectionData Rewards;
};

class DailyOperationsLevelsConfig {
public:
    [[nodiscard]] const std::vector<LevelData>& Levels() const { return _levels; }
    void SetBalance(std::vector<LevelData> levels) { _levels = std::move(levels); }

private:
    std::vector<LevelData> _levels;
};

class DailyOperationsModifiersConfig {
public:
    // True: a roll seeds from the generated day; false: from the clock at the moment of the roll.
    [[nodiscard]] bool IsRandomDependsOnDate() const { return _isRandomDependsOnDate; }
    [[nodiscard]] const std::vector<ModifierData>& Modifiers() const { return _modifiers; }
    // Replaces the pool only; the date switch is the asset's.
    void SetBalance(std::vector<ModifierData> modifiers) { _modifiers = std::move(modifiers); }
    void SetIsRandomDependsOnDate(bool value) { _isRandomDependsOnDate = value; }

private:
    bool _isRandomDependsOnDate = true;
    std::vector<ModifierData> _modifiers;
};

class DailyOperationsObjectiveGroupsConfig {
public:
    [[nodiscard]] const std::vector<ObjectiveGroupData>& ObjectiveGroups() const { return _objectiveGroups; }
    void SetBalance(std::vector<ObjectiveGroupData> objectiveGroups) {
        _objectiveGroups = std::move(objectiveGroups);
    }

private:
    std::vector<ObjectiveGroupData> _objectiveGroups;
};

class DailyOperationsOperationsConfig {
public:
    [[nodiscard]] const std::vector<OperationData>& Operations() const { return _operations; }
    void SetBalance(std::vector<OperationData> operations) { _operations = std::move(operations); }
    // The first operation of that id; null when there is none.
    [[nodiscard]] const OperationData* FindOperation(int operationId) const;

private:
    std::vector<OperationData> _operations;
};

class DailyOperationsWinRewardsConfig {
public:
    [[nodiscard]] const std::vector<WinRewardsData>& WinRewards() const { return _winRewards; }
    // Keeps the present sets when IsSameBalanceData finds the new ones equal.
    void SetBalance(std::vector<WinRewardsData> winRewards);
    // Same length and, pair by pair, ids equal ignoring letter case and equal reward lists.
    [[nodiscard]] static bool IsSameBalanceData(const std::vector<WinRewardsData>& a,
                                                const std::vector<WinRewardsData>& b);
    // The first set whose id equals id ignoring letter case; null when there is none.
    [[nodiscard]] const WinRewardsData* FindRewards(std::string_view id) const;

private:
    std::vector<WinRewardsData> _winRewards;
};

class DailyOperationsConfig {
public:
    [[nodiscard]] bool IgnoreRemoteConfig() const { return _remoteConfigData._ignoreRemoteConfig; }
    [[nodiscard]] bool IsEnabled() const { return _remoteConfigData._isEnabled; }
    [[nodiscard]] int AvailableFromLevel() const { return _balanceData._availableFromLevel; }
    [[nodiscard]] bool IsModifiersDisabled() const { return _balanceData._isModifiersDisabled; }
    [[nodiscard]] const DailyOperationsLevelsConfig& LevelsConfig() const { return _levelsConfig; }
    [[nodiscard]] DailyOperationsLevelsConfig& LevelsConfig() { return _levelsConfig; }
    [[nodiscard]] const DailyOperationsModifiersConfig& ModifiersConfig() const { return _modifiersConfig; }
    [[nodiscard]] DailyOperationsModifiersConfig& ModifiersConfig() { return _modifiersConfig; }
    [[nodiscard]] const DailyOperationsObjectiveGroupsConfig& ObjectiveGroupsConfig() const {
        return _objectiveGroupsConfig;
    }
    [[nodiscard]] DailyOperationsObjectiveGroupsConfig& ObjectiveGroupsConfig() {
        return _objectiveGroupsConfig;
    }
    [[nodiscard]] const DailyOperationsOperationsConfig& OperationsConfig() const {
        return _operationsConfig;
    }
    [[nodiscard]] DailyOperationsOperationsConfig& OperationsConfig() { return _operationsConfig; }
    [[nodiscard]] const DailyOperationsWinRewardsConfig& WinRewardsConfig() const {
        return _winRewardsConfig;
    }
    [[nodiscard]] DailyOperationsWinRewardsConfig& WinRewardsConfig() { return _winRewardsConfig; }

    // Replaces both balance values at once.
    void SetBalance(int availableFromLevel, bool isModifiersDisabled) {
        _balanceData = {availableFromLevel, isModifiersDisabled};
    }
    void SetRemoteConfigData(RemoteConfigData data) { _remoteConfigData = data; }

    // Reads {"ignoreRemoteConfig", "isEnabled", "availableFromLevel", "isModifiersDisabled",
    // "isRandomDependsOnDate"}; a missing or bad value is logged with source and keeps its default.
    // The pools come from the sheet.
    [[nodiscard]] static DailyOperationsConfig Load(const nlohmann::json& json, std::string_view source);

private:
    RemoteConfigData _remoteConfigData;
    BalanceData _balanceData;
    DailyOperationsLevelsConfig _levelsConfig;
    DailyOperationsModifiersConfig _modifiersConfig;
    DailyOperationsObjectiveGroupsConfig _objectiveGroupsConfig;
    DailyOperationsOperationsConfig _operationsConfig;
    DailyOperationsWinRewardsConfig _winRewardsConfig;
};

// Letter-case-blind equality of two ids (ASCII, as ids are written).
[[nodiscard]] bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace brevok::App::DailyOperations::Configs
