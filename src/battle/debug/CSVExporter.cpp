/*
 * Turns battle records into comma-separated lines and appends them to a file. CreateCSV writes the
 * line from GetHeader and ExportToCSV the one from GetRow, both through AppendLine, which opens
 * the file anew on each call, so nothing is kept between calls. ExportToCSV does not add a header,
 * so CreateCSV has to come first for a new file. Names and values line up only while header and
 * row go through the owners in the same order, both leaving out the neutral one.
 */
#include "battle/debug/CSVExporter.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "app/types/PlayerTypeExtensions.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {
namespace {

// Same order as the values in GetPlayerData: a column added here needs its value at the same place
// there, or the columns after it shift. _SPAWN holds the production speed and _MAX the population
// limit.
constexpr std::string_view PlayerColumns[] = {"_PLACE",
                                              "_TIME_IN_GAME",
                                              "_START",
                                              "_SPAWN",
                                              "_MAX",
                                              "_LEADER",
                                              "_BUILDING",
                                              "_FIGHTER",
                                              "_CAPTURED_BUILDINGS",
                                              "_MAX_BUILDING",
                                              "_PRODUCED_FIGHTERS"};

std::string_view StopTypeName(StopType type) {
    // Without a default case a compiler can warn about a stop type that has no name here; a value
    // outside the listed ones is written as Unknown.
    switch (type) {
        case StopType::Win:
            return "Win";
        case StopType::Lose:
            return "Lose";
        case StopType::Leave:
            return "Leave";
        case StopType::Close:
            return "Close";
    }
    return "Unknown";
}

// Takes the first entry of that owner. The result may refer to the caller's empty entry, which
// therefore has to outlive it.
const AutoBattlerLevelStateData::PlayerData& EntryOf(const AutoBattlerLevelStateData& data,
                                                     app::PlayerType owner,
                                                     const AutoBattlerLevelStateData::PlayerData& empty) {
    const auto found = std::find_if(data.Players.begin(), data.Players.end(),
                                    [owner](const auto& player) { return player.Owner == owner; });
    return found != data.Players.end() ? *found : empty;
}

bool AppendLine(const std::filesystem::path& filePath, const std::string& line, std::string_view method) {
    std::ofstream file(filePath, std::ios::out | std::ios::app);
    if (file) {
        file << line << '\n';
    }
    // A file that did not open is reported here too, since a failed open leaves the stream in its
    // failed state.
    if (!file) {
        platform::Log::Error("CSVExporter", method, "cannot write " + filePath.string());
        return false;
    }
    return true;
}

}  // namespace

bool CSVExporter::CreateCSV(const std::filesystem::path& filePath) {
    const std::filesystem::path folder = filePath.parent_path();
    std::error_code error;
    // A bare file name has an empty parent path and needs no folder. These overloads report
    // through the error code instead of throwing, and create_directories sets it anew, so whatever
    // is_directory left in it does not count.
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        std::filesystem::create_directories(folder, error);
        if (error) {
            platform::Log::Error("CSVExporter", "CreateCSV",
                                 fmt::format("cannot create {}: {}", folder.string(), error.message()));
            return false;
        }
    }
    return AppendLine(filePath, GetHeader(), "CreateCSV");
}

bool CSVExporter::ExportToCSV(const AutoBattlerLevelStateData& data, const std::filesystem::path& filePath) {
    const std::filesystem::path folder = filePath.parent_path();
    std::error_code error;
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        platform::Log::Error("CSVExporter", "ExportToCSV",
                             "the folder " + folder.string() + " does not exist; nothing written");
        return false;
    }
    return AppendLine(filePath, GetRow(data), "ExportToCSV");
}

std::string CSVExporter::GetHeader() {
    std::string header = "Id,LevelNumber,LevelId,StageId,Result,Challenger,Duration,Players,Neutral_START";
    for (const std::string_view name : app::PlayerTypeExtensions::ALL_PLAYERS_NAMES) {
        if (name == app::PlayerTypeExtensions::Name(app::PlayerType::Neutral)) {
            continue;
        }
        for (const std::string_view column : PlayerColumns) {
            header += ',';
            header += name;
            header += column;
        }
    }
    return header;
}

std::string CSVExporter::GetRow(const AutoBattlerLevelStateData& data) {
    // Stands in for owners without an entry, so the row keeps its full width whichever owners took
    // part.
    const AutoBattlerLevelStateData::PlayerData empty;
    std::string row = fmt::format(
        "{},{},{},{},{},{},{},{},{}", data.Id, data.LevelNumber, data.LevelId, data.StageId,
        StopTypeName(data.StopType), app::PlayerTypeExtensions::Name(data.Challenger), data.Duration,
        data.PlayersCount, EntryOf(data, app::PlayerType::Neutral, empty).FightersPopulationStart);
    for (const app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        if (owner == app::PlayerType::Neutral) {
            continue;
        }
        row += ',';
        row += GetPlayerData(EntryOf(data, owner, empty));
    }
    return row;
}

std::string CSVExporter::GetPlayerData(const AutoBattlerLevelStateData::PlayerData& playerData) {
    // fmt ignores the locale by default here, so a fraction gets a point and not a comma, which
    // would split the column.
    return fmt::format("{},{},{},{},{},{},{},{},{},{},{}", playerData.Place, playerData.TimeInGame,
                       playerData.FightersPopulationStart, playerData.FightersProductionSpeed,
                       playerData.FightersPopulationLimit, playerData.LeaderSkinId, playerData.BuildingSkinId,
                       playerData.FighterSkinId, playerData.CapturedBuildingsCount,
                       playerData.MaxBuildingsCount, playerData.ProducedFightersCount);
}

}  // namespace brevok::Gameplays
