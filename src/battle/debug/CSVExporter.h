// Writes battle records (AutoBattlerLevelStateData) as rows of a comma-separated file: the nine
// battle columns, then eleven for each owner from Player to Eighth (97 in all). Numbers in their
// shortest text, enumerations by name, texts as they are (no quoting); every row has all eight
// owner blocks, an owner without an entry with zeros and empty texts. Files are appended to, never
// rewritten. Any thread, one writer per file.
#pragma once

#include <filesystem>
#include <string>

#include "battle/debug/AutoBattlerLevelStateData.h"

namespace brevok::Gameplays {

class CSVExporter {
public:
    // Creates the file's folder when missing, then appends the header line (to a new file or after
    // what the file holds). False, logged, when the folder or the file cannot be made or written.
    static bool CreateCSV(const std::filesystem::path& filePath);
    // Appends data's row. A file whose folder does not exist is an error: logged, nothing written,
    // false. False, logged, when the file cannot be written.
    static bool ExportToCSV(const AutoBattlerLevelStateData& data, const std::filesystem::path& filePath);

    // The header line without its line break.
    [[nodiscard]] static std::string GetHeader();
    // The row of data without its line break.
    [[nodiscard]] static std::string GetRow(const AutoBattlerLevelStateData& data);
    // One owner's eleven columns.
    [[nodiscard]] static std::string GetPlayerData(const AutoBattlerLevelStateData::PlayerData& playerData);
};

}  // namespace brevok::Gameplays
