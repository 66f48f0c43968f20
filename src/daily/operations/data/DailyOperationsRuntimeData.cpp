/*
 * Implements the day record: date arithmetic, validity checks, mission lookup and the JSON form.
 * Lookups walk the lists and take the first match, since neither mission numbers nor skin kinds
 * are checked for duplicates. The to_json and from_json pairs share their key names, which are
 * therefore the save format: a key renamed on one side reads back as its default. The nested
 * records are converted through their own pairs, and reading overwrites every field of the target.
 */
#include "daily/operations/data/DailyOperationsRuntimeData.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "app/time/DateTimeExtensions.h"

namespace brevok::App::DailyOperations::Data {
namespace {

using Quenby::SkinSystem::SkinType;

// Serves the error text of GetSkinData. A kind read from JSON is cast from a plain number and may
// match no enumerator; it is then shown as that number.
std::string SkinTypeName(SkinType type) {
    switch (type) {
        case SkinType::Fighter:
            return "Fighter";
        case SkinType::Building:
            return "Building";
        case SkinType::Color:
            return "Color";
        case SkinType::Style:
            return "Style";
        case SkinType::Leader:
            return "Leader";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace

app::DateTime DatePart(const app::DateTime& dateTime) {
    return app::DateTime(dateTime.Ticks() - dateTime.Ticks() % app::DateTime::TicksPerDay, dateTime.Kind());
}

// Counts whole days since the first of January of the same year and adds 1: the first of February
// lies 31 days later and gives 32.
int DayOfYear(const app::DateTime& dateTime) {
    const app::DateTime first = app::DateTime::FromParts(dateTime.Year(), 1, 1);
    return static_cast<int>((DatePart(dateTime).Ticks() - first.Ticks()) / app::DateTime::TicksPerDay) + 1;
}

// Only the presence of the three kinds is checked, not their levels; Color and Style may be
// missing.
bool DailyOperationsPlayerSkinsSnapshot::IsValid() const {
    return HasSkins && HasSkinData(SkinType::Building) && HasSkinData(SkinType::Fighter) &&
           HasSkinData(SkinType::Leader);
}

bool DailyOperationsPlayerSkinsSnapshot::HasSkinData(SkinType skinType) const {
    for (const DailyOperationSkinLevelData& skin : Skins) {
        if (skin.SkinType == skinType) {
            return true;
        }
    }
    return false;
}

// The reference points into Skins and is good only until that list is changed or destroyed.
const DailyOperationSkinLevelData& DailyOperationsPlayerSkinsSnapshot::GetSkinData(SkinType skinType) const {
    for (const DailyOperationSkinLevelData& skin : Skins) {
        if (skin.SkinType == skinType) {
            return skin;
        }
    }
    throw std::logic_error("DailyOperationsPlayerSkinsSnapshot->GetSkinData: skin data for type " +
                           SkinTypeName(skinType) + " was not found");
}

// HasMissions is not set here and keeps its default of true, so a day built with an empty mission
// list still counts as having one.
DailyOperationsRuntimeData::DailyOperationsRuntimeData(
    const app::DateTime& date, int operationId, EBattleModifierType modifier, int rollNumber, int levelCount,
    int levelNumber, DailyOperationsPlayerSkinsSnapshot snapshot,
    std::vector<DailyOperationsMissionRuntimeData> missions)
    : CurrentOperationId(operationId),
      CurrentModifierType(modifier),
      CurrentDayModifierRollNumber(rollNumber),
      CurrentDayLevelCount(levelCount),
      GeneratedFromAbsoluteLevelNum(levelNumber),
      PlayerSkinsSnapshot(std::move(snapshot)),
      Missions(std::move(missions)),
      _lastGeneratedLocalDate(DatePart(date)) {}

void DailyOperationsRuntimeData::SetLastGeneratedLocalDate(const app::DateTime& date) {
    _lastGeneratedLocalDate = DatePart(date);
}

bool DailyOperationsRuntimeData::IsValid() const {
    return CurrentOperationId > 0 && PlayerSkinsSnapshot.IsValid() && HasMissions;
}

// Both sides are cut to midnight, so two times of the same kind on one date, such as 00:05 and
// 23:50, match.
bool DailyOperationsRuntimeData::IsGeneratedForDate(const app::DateTime& localDate) const {
    return DatePart(_lastGeneratedLocalDate) == DatePart(localDate);
}

// Searches by number, not by position, so the order of Missions does not matter. The pointer leads
// into Missions and must not be kept across a change to that list.
const DailyOperationsMissionRuntimeData* DailyOperationsRuntimeData::FindMission(int missionNumber) const {
    for (const DailyOperationsMissionRuntimeData& mission : Missions) {
        if (mission.MissionNumber == missionNumber) {
            return &mission;
        }
    }
    return nullptr;
}

bool DailyOperationsRuntimeData::TryGetMissionData(int missionNumber,
                                                   DailyOperationsMissionRuntimeData& mission) const {
    const DailyOperationsMissionRuntimeData* found = FindMission(missionNumber);
    // The output is overwritten on a miss too, so nothing from an earlier call is left in it.
    mission = found != nullptr ? *found : DailyOperationsMissionRuntimeData{};
    return found != nullptr;
}

int DailyOperationsRuntimeData::GetMaxMissionNumber() const {
    int max = 0;
    bool any = false;
    for (const DailyOperationsMissionRuntimeData& mission : Missions) {
        // The flag lets the first mission replace the starting 0 whatever its number: a lone
        // mission numbered -2 gives -2, while 0 is the answer for an empty list.
        if (!any || mission.MissionNumber > max) {
            max = mission.MissionNumber;
            any = true;
        }
    }
    return max;
}

bool DailyOperationsRuntimeData::IsMissionCompleted(int missionNumber) const {
    const DailyOperationsMissionRuntimeData* mission = FindMission(missionNumber);
    if (mission == nullptr) {
        throw std::logic_error("DailyOperationsRuntimeData->IsMissionCompleted: mission " +
                               std::to_string(missionNumber) + " was not found");
    }
    return mission->IsCompleted;
}

// True is returned only for the call that changes the flag, so a caller can tell a first
// completion from a repeat. With duplicate numbers it marks the first entry, the same one
// IsMissionCompleted reads.
bool DailyOperationsRuntimeData::TrySetMissionCompleted(int missionNumber) {
    for (DailyOperationsMissionRuntimeData& mission : Missions) {
        if (mission.MissionNumber == missionNumber) {
            if (mission.IsCompleted) {
                return false;
            }
            mission.IsCompleted = true;
            return true;
        }
    }
    throw std::logic_error("DailyOperationsRuntimeData->TrySetMissionCompleted: mission " +
                           std::to_string(missionNumber) + " was not found");
}

void to_json(nlohmann::json& json, const DailyOperationsLevelSelection& data) {
    json = {
        {"LevelId", data.LevelId}, {"StageIndex", data.StageIndex}, {"LocationIndex", data.LocationIndex}};
}

// A missing key gives the default, but a key whose value has the wrong type, null included, makes
// value() throw. DailyOperationsPrefsProvider catches that and discards the whole record, not just
// the field. The same holds for the other readers below.
void from_json(const nlohmann::json& json, DailyOperationsLevelSelection& data) {
    data.LevelId = json.value("LevelId", std::string());
    data.StageIndex = json.value("StageIndex", 0);
    data.LocationIndex = json.value("LocationIndex", 0);
}

void to_json(nlohmann::json& json, const DailyOperationsMissionRuntimeData& data) {
    json = {{"MissionNumber", data.MissionNumber},
            {"IsCompleted", data.IsCompleted},
            {"LevelSelection", data.LevelSelection}};
}

void from_json(const nlohmann::json& json, DailyOperationsMissionRuntimeData& data) {
    data.MissionNumber = json.value("MissionNumber", 0);
    data.IsCompleted = json.value("IsCompleted", false);
    data.LevelSelection = json.value("LevelSelection", DailyOperationsLevelSelection{});
}

void to_json(nlohmann::json& json, const DailyOperationSkinLevelData& data) {
    // The kind is saved as its number, so renumbering SkinType would change the meaning of records
    // already saved.
    json = {{"SkinType", static_cast<int>(data.SkinType)}, {"Level", data.Level}};
}

void from_json(const nlohmann::json& json, DailyOperationSkinLevelData& data) {
    // The number is not checked against the enumerators; an unknown one is kept as it is.
    data.SkinType = static_cast<SkinType>(json.value("SkinType", 0));
    data.Level = json.value("Level", 0);
}

void to_json(nlohmann::json& json, const DailyOperationsPlayerSkinsSnapshot& data) {
    // Without skins an empty object is written, and its missing key reads back as HasSkins false.
    // An empty list is written as a list and reads back as true.
    json = nlohmann::json::object();
    if (data.HasSkins) {
        json["Skins"] = data.Skins;
    }
}

void from_json(const nlohmann::json& json, DailyOperationsPlayerSkinsSnapshot& data) {
    // A null counts as absent; reading it as a vector would throw.
    data.HasSkins = json.contains("Skins") && !json.at("Skins").is_null();
    data.Skins = data.HasSkins ? json.at("Skins").get<std::vector<DailyOperationSkinLevelData>>()
                               : std::vector<DailyOperationSkinLevelData>{};
}

void to_json(nlohmann::json& json, const DailyOperationsRuntimeData& data) {
    json = {{"CurrentOperationId", data.CurrentOperationId},
            {"CurrentModifierType", static_cast<int>(data.CurrentModifierType)},
            {"CurrentDayModifierRollNumber", data.CurrentDayModifierRollNumber},
            {"CurrentDayLevelCount", data.CurrentDayLevelCount},
            {"GeneratedFromAbsoluteLevelNum", data.GeneratedFromAbsoluteLevelNum},
            {"PlayerSkinsSnapshot", data.PlayerSkinsSnapshot},
            {"_lastGeneratedLocalDateSerialized",
             app::DateTimeExtensions::ToSerializableString(data._lastGeneratedLocalDate)}};
    // The key is left out, not written as an empty list, because IsValid accepts an empty list but
    // refuses a missing one.
    if (data.HasMissions) {
        json["Missions"] = data.Missions;
    }
}

void from_json(const nlohmann::json& json, DailyOperationsRuntimeData& data) {
    data.CurrentOperationId = json.value("CurrentOperationId", 0);
    data.CurrentModifierType = static_cast<EBattleModifierType>(json.value("CurrentModifierType", 0));
    data.CurrentDayModifierRollNumber = json.value("CurrentDayModifierRollNumber", 0);
    data.CurrentDayLevelCount = json.value("CurrentDayLevelCount", 0);
    data.GeneratedFromAbsoluteLevelNum = json.value("GeneratedFromAbsoluteLevelNum", 0);
    // Anything but an object becomes a snapshot with HasSkins false, which IsValid refuses, so a
    // day without its snapshot is not taken up by the controller's Load.
    data.PlayerSkinsSnapshot =
        json.contains("PlayerSkinsSnapshot") && json.at("PlayerSkinsSnapshot").is_object()
            ? json.at("PlayerSkinsSnapshot").get<DailyOperationsPlayerSkinsSnapshot>()
            : DailyOperationsPlayerSkinsSnapshot{{}, false};
    data.HasMissions = json.contains("Missions") && !json.at("Missions").is_null();
    data.Missions = data.HasMissions
                        ? json.at("Missions").get<std::vector<DailyOperationsMissionRuntimeData>>()
                        : std::vector<DailyOperationsMissionRuntimeData>{};
    // A date text that does not parse reads as the minimum date, so the next day check regenerates.
    app::DateTime date = app::DateTime::MinValue();
    (void)app::DateTimeExtensions::TryParseFromSerializableString(
        json.value("_lastGeneratedLocalDateSerialized", std::string()), date);
    // Cut again because the text carries a time of day; the field holds midnight here as it does
    // after the constructor and the setter.
    data._lastGeneratedLocalDate = DatePart(date);
}

}  // namespace brevok::App::DailyOperations::Data
