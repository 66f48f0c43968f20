/*
 * Builds a booster definition from JSON, from the outside in: BoosterConfig loads its drops, the
 * drops load their reward rows, and ReadRange serves both inner levels. Each level opens its own
 * ContentReader, asks for its keys and calls Finish last. Problems are logged rather than
 * returned, so a caller gets an object even from a faulty record.
 */
#include "skins/boosters/BoosterConfig.h"

#include "economy/content/ContentReader.h"

namespace brevok::Boosters {

namespace {

// An absent range leaves the caller's default in place: 0 to 0 for an amount, 1 to 1 for the rolls
// count.
void ReadRange(Content::ContentReader& reader, std::string_view name, BoosterRange& range) {
    const nlohmann::ordered_json* json = reader.Find(name);
    if (json == nullptr) {
        return;
    }
    Content::ContentReader rangeReader(*json, "BoosterConfig", reader.Source() + ": " + std::string(name));
    rangeReader.Read("min", range.min);
    rangeReader.Read("max", range.max);
    rangeReader.Finish();
}

}  // namespace

BoosterDropRewardData BoosterDropRewardData::Load(const nlohmann::ordered_json& json, std::string_view source) {
    Content::ContentReader reader(json, "BoosterConfig", std::string(source));
    BoosterDropRewardData row;
    std::string type;
    // An unknown type name is logged, but the row is still read to the end and returned.
    if (reader.Read("type", type) && !project::Rewards::RewardTypeExtensions::TryParse(type, row._rewardType)) {
        reader.Warn("unknown reward type '" + type + "'");
    }
    reader.Read("id", row._rewardId);
    ReadRange(reader, "amount", row._amountRange);
    reader.Read("weight", row._weight);
    reader.Read("pity_timer", row._pityTimer);
    reader.Finish();
    return row;
}

BoosterDropsData BoosterDropsData::Load(const nlohmann::ordered_json& json, std::string_view source) {
    Content::ContentReader reader(json, "BoosterConfig", std::string(source));
    BoosterDropsData drops;
    ReadRange(reader, "rolls_count", drops._rollsCountRange);
    // When rewards is absent or not an array, the list stays empty. Rows are appended in file
    // order.
    if (const auto* rewards = reader.Find("rewards"); rewards != nullptr && rewards->is_array()) {
        for (const auto& row : *rewards) {
            drops._rewards.push_back(BoosterDropRewardData::Load(row, source));
        }
    }
    reader.Finish();
    return drops;
}

BoosterConfig BoosterConfig::Load(const nlohmann::ordered_json& json, std::string_view source) {
    Content::ContentReader reader(json, "BoosterConfig", std::string(source));
    BoosterConfig config;
    reader.Read("id", config._id);
    // Covers a missing id as well as an empty one; the definition is kept either way.
    if (config._id.empty()) {
        reader.Warn("a booster definition has no id");
    }
    reader.Read("is_extra_booster_enabled", config._isExtraBoosterEnabled);
    reader.Read("style_id", config._styleId);
    if (const auto* drops = reader.Find("drops")) {
        // The id has to be read before this point because it labels the messages about the drops:
        // source "a" and id "b" give "a: b".
        config._dropsData = BoosterDropsData::Load(*drops, std::string(source) + ": " + config._id);
    }
    reader.Finish();
    return config;
}

}  // namespace brevok::Boosters
