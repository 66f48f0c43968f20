/*
 * Loads the win and lose sections through the same helper, each into its own RewardsData.
 */
#include "pvp/matches/config/PvpRewardsMetaConfigs.h"

#include "platform/store/JsonRecordReader.h"
#include "pvp/matches/config/PvpJsonRanges.h"

namespace brevok::Pvp {

namespace {

void ReadRewards(platform::JsonRecordReader& root, const char* key, RewardsData& out) {
    const nlohmann::json& json = root.Child(key);
    // Without the section, out keeps its defaults: factors 1 to 1 and scores 0 to 0.
    if (json.is_null()) {
        return;
    }
    // The key is added to the source name so that warnings tell the win section from the lose
    // section.
    platform::JsonRecordReader reader(json, root.Source() + " " + key, "PvpRewardsMetaConfigs");
    ReadRange(reader, "soft_factor", out.SoftFactor);
    ReadRange(reader, "scores", out.Scores);
}

}  // namespace

PvpRewardsMetaConfigs PvpRewardsMetaConfigs::Load(const nlohmann::json& json, const std::string& source) {
    PvpRewardsMetaConfigs config;
    platform::JsonRecordReader reader(json, source, "PvpRewardsMetaConfigs");
    ReadRewards(reader, "win", config._win);
    ReadRewards(reader, "lose", config._lose);
    return config;
}

}  // namespace brevok::Pvp
