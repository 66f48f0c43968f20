// The battle statistics file: its 97-column header, the rows of an empty and of a filled record
// (every owner block present, in owner order, whatever the record's order), and the files it
// appends to, including the refusal to write into a folder that does not exist.
#include "battle/debug/CSVExporter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;

// Cuts one CSV line at its commas and keeps empty cells, so "a,,b" gives three cells and an empty
// line gives none. Quotes get no special treatment, so a comma inside a value would count as a
// separator.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream stream(line);
    std::string cell;
    while (std::getline(stream, cell, ',')) {
        cells.push_back(cell);
    }
    // getline reports no last cell after a closing comma: "a,b," yields only "a" and "b" from the
    // loop, so the empty third cell is added here to keep column counts exact.
    if (!line.empty() && line.back() == ',') {
        cells.emplace_back();
    }
    return cells;
}

// Returns the whole file as one string, or an empty string when it can't be opened. Text mode lets
// callers compare against "\n" on platforms that translate line ends.
std::string Read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

TEST(CSVExporterTest, TheHeaderHasNineBattleColumnsThenElevenForEachOwnerButNeutral) {
    const std::vector<std::string> header = Split(CSVExporter::GetHeader());

    // 97 is 9 battle columns plus 8 owners times 11. The check is fatal because the ranges and
    // fixed indexes below would otherwise run past the end.
    ASSERT_EQ(header.size(), 97u);
    const std::vector<std::string> battle(header.begin(), header.begin() + 9);
    EXPECT_EQ(battle, (std::vector<std::string>{"Id", "LevelNumber", "LevelId", "StageId", "Result",
                                                "Challenger", "Duration", "Players", "Neutral_START"}));
    const std::vector<std::string> player(header.begin() + 9, header.begin() + 20);
    EXPECT_EQ(player, (std::vector<std::string>{
                          "Player_PLACE", "Player_TIME_IN_GAME", "Player_START", "Player_SPAWN", "Player_MAX",
                          "Player_LEADER", "Player_BUILDING", "Player_FIGHTER", "Player_CAPTURED_BUILDINGS",
                          "Player_MAX_BUILDING", "Player_PRODUCED_FIGHTERS"}));
    // Blocks start at 9 + 11 * n: the second owner is at 20, the eighth at 9 + 77 = 86, and its
    // last column is 86 + 10 = 96.
    EXPECT_EQ(header[20], "Second_PLACE");
    EXPECT_EQ(header[86], "Eighth_PLACE");
    EXPECT_EQ(header[96], "Eighth_PRODUCED_FIGHTERS");
}

TEST(CSVExporterTest, AnEmptyRecordGivesNineValuesThenEightBlocksOfZerosAndEmptySkins) {
    const AutoBattlerLevelStateData empty;

    const std::string row = CSVExporter::GetRow(empty);

    // LevelId is the empty third cell. The two enums are written as names even at their defaults,
    // Win and Neutral.
    std::string expected = "0,0,,0,Win,Neutral,0,0,0";
    for (int owner = 0; owner < 8; ++owner) {
        // Each block starts with its own comma, then holds five zeros, three empty skin ids and
        // three zeros. The four commas in a row enclose the three empty cells.
        expected += ",0,0,0,0,0,,,,0,0,0";
    }
    EXPECT_EQ(row, expected);
    EXPECT_EQ(Split(row).size(), 97u);
    // GetPlayerData appends an entry for an owner it doesn't find, so building a row through it
    // would show up here as eight or more new entries.
    EXPECT_TRUE(empty.Players.empty()) << "writing adds no entries";
}

TEST(CSVExporterTest, AFilledRecordWritesEachOwnerInItsPlaceWithNumbersInShortForm) {
    AutoBattlerLevelStateData data;
    data.Id = 12;
    data.LevelNumber = 7;
    data.LevelId = "level_07";
    data.StageId = 2;
    data.PlayersCount = 2;
    data.StopType = StopType::Lose;
    data.Challenger = PlayerType::Third;
    data.Duration = 61.25f;
    // Third is added before Player, so the record's order differs from the column order. Each
    // entry is filled before the next GetPlayerData call, because that call can append to Players
    // and leave an earlier reference dangling.
    AutoBattlerLevelStateData::PlayerData& third = data.GetPlayerData(PlayerType::Third);
    third = {PlayerType::Third, 1, 61.25f, 12, 1.5f, 40, "leader_a", "building_b", "fighter_c", 3, 4, 6, 25};
    AutoBattlerLevelStateData::PlayerData& player = data.GetPlayerData(PlayerType::Player);
    player = {PlayerType::Player, 2, 30.5f, 10, 1.0f, 30, "", "building_default",
              "fighter_default",  1, 0,     2,  9};
    // Neutral has no block of its own. Its start population goes into the ninth battle column, the
    // "5" expected below.
    data.GetPlayerData(PlayerType::Neutral).FightersPopulationStart = 5;

    const std::vector<std::string> cells = Split(CSVExporter::GetRow(data));

    ASSERT_EQ(cells.size(), 97u);
    const std::vector<std::string> battle(cells.begin(), cells.begin() + 9);
    EXPECT_EQ(battle,
              (std::vector<std::string>{"12", "7", "level_07", "2", "Lose", "Third", "61.25", "2", "5"}));
    // 1.0f comes out as "1" and 30.5f as "30.5". The entry's 0 between 1 and 2 is BuildingsCount,
    // which has no column.
    const std::vector<std::string> playerBlock(cells.begin() + 9, cells.begin() + 20);
    EXPECT_EQ(playerBlock, (std::vector<std::string>{"2", "30.5", "10", "1", "30", "", "building_default",
                                                     "fighter_default", "1", "2", "9"}))
        << "BuildingsCount is not written";
    // Second has no entry in the record but still takes its 11 cells; without them Third would
    // slide into the wrong columns.
    const std::vector<std::string> secondBlock(cells.begin() + 20, cells.begin() + 31);
    EXPECT_EQ(secondBlock, (std::vector<std::string>{"0", "0", "0", "0", "0", "", "", "", "0", "0", "0"}));
    const std::vector<std::string> thirdBlock(cells.begin() + 31, cells.begin() + 42);
    EXPECT_EQ(thirdBlock, (std::vector<std::string>{"1", "61.25", "12", "1.5", "40", "leader_a", "building_b",
                                                    "fighter_c", "3", "6", "25"}));
}

TEST(CSVExporterTest, GetPlayerDataFindsTheFirstEntryOfAnOwnerOrAppendsOne) {
    AutoBattlerLevelStateData data;

    // The first call appends the entry and the second must find it again. Had it appended another,
    // Place and LeaderSkinId would sit in different entries.
    data.GetPlayerData(PlayerType::Second).Place = 3;
    data.GetPlayerData(PlayerType::Second).LeaderSkinId = "leader_a";

    ASSERT_EQ(data.Players.size(), 1u);
    EXPECT_EQ(data.Players[0].Owner, PlayerType::Second);
    EXPECT_EQ(data.Players[0].Place, 3);
    EXPECT_EQ(data.Players[0].LeaderSkinId, "leader_a");
}

TEST(CSVExporterTest, CreateCsvMakesTheFolderAndAppendsAHeaderAndExportAppendsRows) {
    testing_support::TempFolder folder;
    // Neither "stats" nor "runs" exists yet, so CreateCSV has to make two folder levels.
    const std::filesystem::path file = folder.Path() / "stats" / "runs" / "battles.csv";
    AutoBattlerLevelStateData data;
    data.LevelId = "level_01";

    ASSERT_TRUE(CSVExporter::CreateCSV(file));
    ASSERT_TRUE(CSVExporter::ExportToCSV(data, file));
    ASSERT_TRUE(CSVExporter::ExportToCSV(data, file));
    // A second CreateCSV on the same file must keep the rows already there and add another header
    // after them.
    ASSERT_TRUE(CSVExporter::CreateCSV(file));

    const std::string header = CSVExporter::GetHeader();
    const std::string row = CSVExporter::GetRow(data);
    EXPECT_EQ(Read(file), header + "\n" + row + "\n" + row + "\n" + header + "\n");
}

TEST(CSVExporterTest, ExportingIntoAMissingFolderIsAnErrorAndWritesNothing) {
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "missing" / "battles.csv";
    // Set up before the export so that the error is logged while the capture is listening.
    testing_support::LogCapture log;

    const bool written = CSVExporter::ExportToCSV(AutoBattlerLevelStateData{}, file);

    EXPECT_FALSE(written);
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "does not exist"), 1);
    // Exporting must not create the folder either; only CreateCSV does that.
    EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
}

}  // namespace
}  // namespace brevok::Gameplays
