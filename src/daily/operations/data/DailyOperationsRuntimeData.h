// The saved day of daily operations: the date it was generated for, the operation, the day's modifier
// as rolled and its roll number, the battles launched, the player's campaign level and skin levels at
// generation, and the missions with their level and completion flag. Value records: a change is made
// on a copy and handed back to the runtime data controller. Saved as JSON of the field names, the date
// only through its text "yyyy-MM-dd HH:mm:ssZ" (a text that does not parse reads as the minimum date).
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/time/DateTime.h"
#include "battle_rules/modifiers/EBattleModifierType.h"
#include "skins/skin_system/Skin.h"

namespace brevok::App::DailyOperations::Data {

using Gameplays::BattleModifiers::EBattleModifierType;

// The calendar date of dateTime (time of day dropped, kind kept).
[[nodiscard]] app::DateTime DatePart(const app::DateTime& dateTime);
// 1 for the first of January.
[[nodiscard]] int DayOfYear(const app::DateTime& dateTime);

struct DailyOperationsLevelSelection {
    std::string LevelId;
    // 0-based index into the level's stages.
    int StageIndex = 0;
    // The row of the level pool it was chosen from.
    int LocationIndex = 0;

    friend bool operator==(const DailyOperationsLevelSelection&,
                           const DailyOperationsLevelSelection&) = default;
};

struct DailyOperationsMissionRuntimeData {
    int MissionNumber = 0;
    bool IsCompleted = false;
    DailyOperationsLevelSelection LevelSelection;

    friend bool operator==(const DailyOperationsMissionRuntimeData&,
                           const DailyOperationsMissionRuntimeData&) = default;
};

struct DailyOperationSkinLevelData {
    Quenby::SkinSystem::SkinType SkinType = Quenby::SkinSystem::SkinType::Fighter;
    int Level = 0;

    friend bool operator==(const DailyOperationSkinLevelData&, const DailyOperationSkinLevelData&) = default;
};

struct DailyOperationsPlayerSkinsSnapshot {
    std::vector<DailyOperationSkinLevelData> Skins;
    // False when the saved record had no "Skins" at all.
    bool HasSkins = true;

    // Skins present with Building, Fighter and Leader entries.
    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] bool HasSkinData(Quenby::SkinSystem::SkinType skinType) const;
    // The first entry of the kind; none throws std::logic_error "DailyOperationsPlayerSkinsSnapshot->
    // GetSkinData: skin data for type {name} was not found".
    [[nodiscard]] const DailyOperationSkinLevelData& GetSkinData(Quenby::SkinSystem::SkinType skinType) const;

    friend bool operator==(const DailyOperationsPlayerSkinsSnapshot&,
                           const DailyOperationsPlayerSkinsSnapshot&) = default;
};

class DailyOperationsRuntimeData {
public:
    DailyOperationsRuntimeData() = default;
    // Keeps the date part of date.
    DailyOperationsRuntimeData(const app::DateTime& date, int operationId, EBattleModifierType modifier,
                               int rollNumber, int levelCount, int levelNumber,
                               DailyOperationsPlayerSkinsSnapshot snapshot,
                               std::vector<DailyOperationsMissionRuntimeData> missions);

    [[nodiscard]] const app::DateTime& LastGeneratedLocalDate() const { return _lastGeneratedLocalDate; }
    void SetLastGeneratedLocalDate(const app::DateTime& date);

    int CurrentOperationId = 0;
    EBattleModifierType CurrentModifierType = EBattleModifierType::NONE;
    int CurrentDayModifierRollNumber = 0;
    int CurrentDayLevelCount = 0;
    int GeneratedFromAbsoluteLevelNum = 0;
    DailyOperationsPlayerSkinsSnapshot PlayerSkinsSnapshot;
    std::vector<DailyOperationsMissionRuntimeData> Missions;
    // False when the saved record had no "Missions" at all (an empty list is present).
    bool HasMissions = true;

    // Operation id above 0, a valid snapshot and a mission list (which may be empty).
    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] bool IsGeneratedForDate(const app::DateTime& localDate) const;
    // The first mission of the number; false and an empty record when there is none.
    [[nodiscard]] bool TryGetMissionData(int missionNumber, DailyOperationsMissionRuntimeData& mission) const;
    // The first mission of the number; null when there is none.
    [[nodiscard]] const DailyOperationsMissionRuntimeData* FindMission(int missionNumber) const;
    // The largest mission number; 0 without missions.
    [[nodiscard]] int GetMaxMissionNumber() const;
    // An absent number throws std::logic_error "DailyOperationsRuntimeData->IsMissionCompleted: mission
    // {n} was not found".
    [[nodiscard]] bool IsMissionCompleted(int missionNumber) const;
    // False (nothing changed) when already completed; an absent number throws std::logic_error
    // "DailyOperationsRuntimeData->TrySetMissionCompleted: mission {n} was not found".
    bool TrySetMissionCompleted(int missionNumber);

    // The JSON record of the saved form, and back; from_json also restores the date from its text.
    friend void to_json(nlohmann::json& json, const DailyOperationsRuntimeData& data);
    friend void from_json(const nlohmann::json& json, DailyOperationsRuntimeData& data);

    friend bool operator==(const DailyOperationsRuntimeData&, const DailyOperationsRuntimeData&) = default;

private:
    // Saved only as its text, "_lastGeneratedLocalDateSerialized".
    app::DateTime _lastGeneratedLocalDate;
};

void to_json(nlohmann::json& json, const DailyOperationsLevelSelection& data);
void from_json(const nlohmann::json& json, DailyOperationsLevelSelection& data);
void to_json(nlohmann::json& json, const DailyOperationsMissionRuntimeData& data);
void from_json(const nlohmann::json& json, DailyOperationsMissionRuntimeData& data);
void to_json(nlohmann::json& json, const DailyOperationSkinLevelData& data);
void from_json(const nlohmann::json& json, DailyOperationSkinLevelData& data);
void to_json(nlohmann::json& json, const DailyOperationsPlayerSkinsSnapshot& data);
void from_json(const nlohmann::json& json, DailyOperationsPlayerSkinsSnapshot& data);

}  // namespace brevok::App::DailyOperations::Data
