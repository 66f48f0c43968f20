/*
 * Reads the league list from parsed JSON into config objects through nested record readers, one
 * per league, bots block and skins block. A league's position in the array becomes its index in
 * LeagueConfigs, which is the number the league lookups use.
 */
#include "pvp/matches/leagues/PvpLeaguesConfig.h"

#include "platform/store/JsonRecordReader.h"
#include "pvp/matches/config/PvpJsonRanges.h"

namespace brevok::Pvp {

PvpLeaguesConfig PvpLeaguesConfig::Load(const nlohmann::json& json, const std::string& source) {
    PvpLeaguesConfig config;
    platform::JsonRecordReader root(json, source, "PvpLeaguesConfig");
    const nlohmann::json& leagues = root.Child("leagues");
    // A missing, null or otherwise non-array value ends here with an empty config, for which
    // PvpLeaguesController puts every score in league -1.
    if (!leagues.is_array()) {
        root.Warn("'leagues' is not a list; no leagues");
        return config;
    }
    for (std::size_t i = 0; i < leagues.size(); ++i) {
        // The label carries the index, so with source "leagues.json" the third entry reports as
        // "leagues.json leagues[2]".
        platform::JsonRecordReader reader(leagues[i], source + " leagues[" + std::to_string(i) + "]",
                                          "PvpLeaguesConfig");
        PvpLeagueConfig league;
        reader.Read("name", league.LocalizedName);
        reader.Read("icon", league.LeagueIcon);
        glm::ivec2 scores{0, 0};
        ReadRange(reader, "scores", scores);
        // Without a bots block the league keeps these default values and is still appended below;
        // skipping it would shift the number of every later league.
        BotData bots;
        const nlohmann::json& botsJson = reader.Child("bots");
        if (!botsJson.is_null()) {
            platform::JsonRecordReader botsReader(botsJson, reader.Source() + " bots", "PvpLeaguesConfig");
            botsReader.Read("preset_id", bots.PresetId);
            botsReader.Read("behaviour_id", bots.BehaviourId);
            const nlohmann::json& skins = botsReader.Child("skins");
            if (!skins.is_null()) {
                platform::JsonRecordReader skinsReader(skins, reader.Source() + " bots.skins",
                                                       "PvpLeaguesConfig");
                skinsReader.Read("Building", bots.Skins.BuildingGroupId);
                skinsReader.Read("Fighter", bots.Skins.FighterGroupId);
                skinsReader.Read("Leader", bots.Skins.LeaderGroupId);
                skinsReader.Read("Color", bots.Skins.ColorGroupId);
            }
        }
        league.SetBalance(scores, std::move(bots));
        config.LeagueConfigs.push_back(std::move(league));
    }
    return config;
}

}  // namespace brevok::Pvp
