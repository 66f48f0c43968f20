/*
 * Overlays the JSON keys on a default-constructed config, each key read straight into its member.
 */
#include "pvp/matches/names/PvpPlayersNamesConfig.h"

#include "platform/store/JsonRecordReader.h"
#include "pvp/matches/config/PvpJsonRanges.h"

namespace brevok::Pvp {

PvpPlayersNamesConfig PvpPlayersNamesConfig::Load(const nlohmann::json& json, const std::string& source) {
    // The member initialisers stand as the fallback for whatever a read leaves untouched.
    PvpPlayersNamesConfig config;
    platform::JsonRecordReader reader(json, source, "PvpPlayersNamesConfig");
    reader.Read("player_nickname_regex", config.PlayerNicknameRegex);
    reader.Read("default_nickname_format", config.DefaultNicknameFormat);
    ReadRange(reader, "default_nickname_numbers_range", config.DefaultNicknameNumbersRange);
    reader.Read("names_file_resources_path", config.NamesFileResourcesPath);
    // Compared with draws in [0, 1): 0 never picks the default nickname first, 1 always does.
    reader.Read("generate_default_nickname_probability", config.GenerateDefaultNicknameProbability);
    reader.Read("get_random_line_from_file_probability", config.GetRandomLineFromFileProbability);
    return config;
}

}  // namespace brevok::Pvp
