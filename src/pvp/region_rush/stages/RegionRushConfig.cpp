/*
 * Builds the race config from JSON and lets the balance sheet replace its stages later. Load reads
 * stages, filters and visuals through helpers that start from each type's defaults, and stores
 * only the stages that pass IsValidStage; the sheet processor applies the same check before
 * SetBalance. For a root that is no object, a low bot count or an empty stage list, Load warns and
 * falls back to defaults. Stage order matters, because stages are matched to visual entries by a
 * number counted from 1.
 */
#include "pvp/region_rush/stages/RegionRushConfig.h"

#include <fmt/format.h>

#include "battle/rewards/RewardSheetData.h"
#include "battle/rewards/RewardsSheetDataConverter.h"
#include "economy/rewards/RewardsCollector.h"
#include "platform/core/Log.h"
#include "platform/store/JsonRecordReader.h"

namespace brevok::RegionRush {

namespace {

constexpr const char* Owner = "RegionRushConfig";

bool SameRewards(const project::Rewards::RewardsCollectionData& a,
                 const project::Rewards::RewardsCollectionData& b) {
    return a.Equals(b.Rewards());
}

// A missing key gives an empty list without a word, while a value that is no list gives one with a
// warning. Items that are not strings are dropped silently: ["a", 3, "b"] yields a and b.
std::vector<std::string> ReadStrings(const nlohmann::json& json, const char* key, const std::string& source) {
    std::vector<std::string> values;
    const auto it = json.find(key);
    if (it == json.end()) {
        return values;
    }
    if (!it->is_array()) {
        platform::Log::Warning(Owner, "Load", fmt::format("{}: '{}' is not a list; none kept", source, key));
        return values;
    }
    for (const auto& item : *it) {
        if (item.is_string()) {
            values.push_back(item.get<std::string>());
        }
    }
    return values;
}

template <class Enum>
void ReadEnum(platform::JsonRecordReader& reader, const char* key, Enum& out) {
    // The int starts from the enum's current value, so a read that leaves it alone keeps the
    // filter's default.
    int value = static_cast<int>(out);
    reader.Read(key, value);
    out = static_cast<Enum>(value);
}

Quenby::SkinSystem::Filter LoadFilter(const nlohmann::json& json, const std::string& source) {
    Quenby::SkinSystem::Filter filter;
    // Anything but an object gives the default filter, without a warning from here.
    if (!json.is_object()) {
        return filter;
    }
    platform::JsonRecordReader reader(json, source, Owner);
    (void)reader.Child("groups");
    (void)reader.Child("exclude_groups");
    (void)reader.Child("skin_types");
    filter.Groups = ReadStrings(json, "groups", source);
    filter.ExcludeGroups = ReadStrings(json, "exclude_groups", source);
    for (const std::string& name : ReadStrings(json, "skin_types", source)) {
        Quenby::SkinSystem::SkinType type{};
        // An unknown type name is skipped and the rest are kept, so one misspelt entry narrows the
        // list instead of discarding the filter.
        if (Quenby::SkinSystem::SkinTypeExtensions::TryParse(name, type)) {
            filter.SkinTypes.push_back(type);
        } else {
            reader.Warn("skin type '" + name + "' is no type; skipped");
        }
    }
    ReadEnum(reader, "availability", filter.Availability);
    ReadEnum(reader, "unlocking", filter.Unlocking);
    ReadEnum(reader, "has_card", filter.HasCard);
    ReadEnum(reader, "can_drop_fragments", filter.CanDropFragments);
    ReadEnum(reader, "show_in_inventory", filter.ShowInInventory);
    ReadEnum(reader, "upgrade", filter.Upgrade);
    return filter;
}

// Callers pass the field's present value as the fallback, so the defaults live in the visual
// struct and not here.
platform::Color ReadColor(platform::JsonRecordReader& reader, const char* key, platform::Color fallback) {
    std::string text;
    reader.Read(key, text);
    // Empty text counts as not set and gives the fallback without a warning; only text that fails
    // to parse is reported.
    if (text.empty()) {
        return fallback;
    }
    platform::Color color = fallback;
    if (!platform::Color::TryParseHex(text, color)) {
        reader.Warn(fmt::format("'{}' is not a colour ({}); default kept", key, text));
    }
    return color;
}

// Reads one stage without judging it; limits such as at least one level are left to IsValidStage,
// which Load calls on the result.
RegionRushStageData LoadStage(const nlohmann::json& json, const std::string& source) {
    RegionRushStageData stage;
    platform::JsonRecordReader reader(json, source, Owner);
    reader.Read("levels_per_minute", stage.LevelsPerMinute);
    reader.Read("levels_in_stage", stage.LevelsInStage);
    const nlohmann::json& range = reader.Child("random_range");
    if (range.is_object()) {
        platform::JsonRecordReader rangeReader(range, source + " random_range", Owner);
        // The range is held as a vector whose x is the minimum and y the maximum; IsValidStage and
        // the sheet processor depend on that order.
        rangeReader.Read("min", stage.LevelsPerMinuteRandomRange.x);
        rangeReader.Read("max", stage.LevelsPerMinuteRandomRange.y);
    }
    project::Rewards::RewardDataList rewards;
    const nlohmann::json& list = reader.Child("rewards");
    if (list.is_array()) {
        for (const auto& item : list) {
            project::Rewards::RewardSheetData cell;
            platform::JsonRecordReader cellReader(item, source + " reward", Owner);
            std::string type;
            cellReader.Read("type", type);
            cellReader.Read("id", cell.id);
            cellReader.Read("amount", cell.amount);
            // An unknown type drops this reward only, and the stage stays with the others. The
            // sheet processor is stricter and refuses the whole row when a reward cannot be made.
            if (!project::Rewards::RewardTypeExtensions::TryParse(type, cell.type)) {
                cellReader.Warn("reward type '" + type + "' is no type; reward skipped");
                continue;
            }
            // A null result is left out, so the missing-reward check in IsValidStage does not
            // refuse stages read here.
            if (auto reward = project::Rewards::RewardsSheetDataConverter::CreateRewardData(cell)) {
                rewards.push_back(std::move(reward));
            }
        }
    }
    stage.RewardsData.RewardsCollectionData = project::Rewards::RewardsCollectionData(std::move(rewards));
    return stage;
}

// Visual entries go into the config unchecked. The region number is what ReportMissingVisuals
// matches against a stage's place, so the entries may stand in any order.
RegionRushStageVisualData LoadVisual(const nlohmann::json& json, const std::string& source) {
    RegionRushStageVisualData visual;
    platform::JsonRecordReader reader(json, source, Owner);
    reader.Read("region_number", visual.RegionNumber);
    reader.Read("localized_stage_string", visual.LocalizedStageString);
    visual.BackgroundLeaderboardColor =
        ReadColor(reader, "background_leaderboard_color", visual.BackgroundLeaderboardColor);
    reader.Read("start_header_sprite", visual.StartHeaderSprite);
    reader.Read("start_stage_font_material", visual.StartStageFontMaterial);
    reader.Read("map_sprite", visual.MapSprite);
    reader.Read("map_with_border_sprite", visual.MapWithBorderSprite);
    visual.RoadFadeColor = ReadColor(reader, "road_fade_color", visual.RoadFadeColor);
    visual.RoadMarksColor = ReadColor(reader, "road_marks_color", visual.RoadMarksColor);
    reader.Read("open_chest", visual.OpenChest);
    reader.Read("closed_chest", visual.ClosedChest);
    return visual;
}

}  // namespace

// Floats are compared exactly, so even a tiny change in the balance counts as different and makes
// SetBalance replace the stages.
bool RegionRushStageData::Equals(const RegionRushStageData& other) const {
    return LevelsPerMinute == other.LevelsPerMinute && LevelsInStage == other.LevelsInStage &&
           LevelsPerMinuteRandomRange == other.LevelsPerMinuteRandomRange &&
           SameRewards(RewardsData.RewardsCollectionData, other.RewardsData.RewardsCollectionData);
}

// Takes the new stages only if something differs. An equal set leaves the stored vector alone and
// references into it valid; a different one destroys the old elements, so such references must not
// be kept across a call. Validation is the caller's task.
void RegionRushConfig::SetBalance(std::vector<RegionRushStageData> stages) {
    bool equal = stages.size() == _stagesData.size();
    // Starting from the size check keeps the index within both lists: with different sizes the
    // loop body does not run.
    for (std::size_t i = 0; equal && i < stages.size(); ++i) {
        equal = stages[i].Equals(_stagesData[i]);
    }
    if (!equal) {
        _stagesData = std::move(stages);
    }
}

void RegionRushConfig::SetFilters(Quenby::SkinSystem::Filter leader, Quenby::SkinSystem::Filter color) {
    _leaderSkinFilter = std::move(leader);
    _colorSkinFilter = std::move(color);
}

// Stops at the first broken rule. The error text is written only on failure, so the caller's
// string is unchanged when the stage is valid.
bool RegionRushConfig::IsValidStage(const RegionRushStageData& stage, std::string& error) {
    if (stage.LevelsInStage < 1) {
        error = fmt::format("levels_in_stage {} is below 1", stage.LevelsInStage);
        return false;
    }
    // Equal ends are allowed: a range of 1 to 1 is valid and holds a single value, while 1.2 to
    // 0.8 is refused.
    if (stage.LevelsPerMinuteRandomRange.x > stage.LevelsPerMinuteRandomRange.y) {
        error = fmt::format("random_range min {} is above max {}", stage.LevelsPerMinuteRandomRange.x,
                            stage.LevelsPerMinuteRandomRange.y);
        return false;
    }
    // The negated form also refuses NaN, for which every ordered comparison is false; a plain test
    // for below 0 would let it through. A speed of exactly 0 is accepted.
    if (!(stage.LevelsPerMinute >= 0.0f)) {
        error = fmt::format("levels_per_minute {} is negative", stage.LevelsPerMinute);
        return false;
    }
    for (const auto& reward : stage.RewardsData.RewardsCollectionData.Rewards()) {
        // The pointer is tested before the record below reads through it.
        if (!reward) {
            error = "a reward is missing";
            return false;
        }
        // IsGrantable takes a reward record, so type, id and amount are copied into a temporary
        // one just for the check.
        project::Rewards::RewardEntityData record{reward->RewardType(), reward->RewardId(),
                                                  reward->RewardAmount(), nullptr};
        std::string why;
        if (!project::Rewards::RewardsCollector::IsGrantable(record, why)) {
            error = "reward refused: " + why;
            return false;
        }
    }
    return true;
}

// Reads the parts in a fixed order, with the visual report last because it compares the finished
// lists. The source text prefixes the warnings so that a log line can be traced to its place in
// the data.
RegionRushConfig RegionRushConfig::Load(const nlohmann::json& json, const std::string& source) {
    RegionRushConfig config;
    if (!json.is_object()) {
        platform::Log::Warning(Owner, "Load", source + ": not an object; defaults kept");
        config._stagesData.push_back(RegionRushStageData{});
        return config;
    }
    platform::JsonRecordReader reader(json, source, Owner);
    reader.Read("bots_count", config._botsCount);
    if (config._botsCount < 1) {
        // The warning comes before the assignment so that it shows the rejected number: a count of
        // 0 is logged as 0 and then becomes 5.
        reader.Warn(fmt::format("bots_count {} is below 1; 5 kept", config._botsCount));
        config._botsCount = 5;
    }
    const nlohmann::json& stages = reader.Child("stages");
    if (stages.is_array()) {
        for (std::size_t i = 0; i < stages.size(); ++i) {
            // The index counts from 0 over all entries in the JSON, refused ones included, so it
            // can differ from the stage's place in the config.
            const std::string where = fmt::format("{} stages[{}]", source, i);
            RegionRushStageData stage = LoadStage(stages[i], where);
            std::string error;
            if (!IsValidStage(stage, error)) {
                platform::Log::Warning(Owner, "Load", where + ": refused: " + error);
                // Later stages move up to fill the gap, which also changes the visual entry they
                // are matched with.
                continue;
            }
            config._stagesData.push_back(std::move(stage));
        }
    }
    // Covers a missing list, an empty one and one whose entries were all refused, so the config
    // leaves Load with at least one stage.
    if (config._stagesData.empty()) {
        reader.Warn("no usable stage; one default stage kept");
        config._stagesData.push_back(RegionRushStageData{});
    }
    config._leaderSkinFilter = LoadFilter(reader.Child("leader_skin_filter"), source + " leader_skin_filter");
    config._colorSkinFilter = LoadFilter(reader.Child("color_skin_filter"), source + " color_skin_filter");
    const nlohmann::json& visuals = reader.Child("visual_data");
    if (visuals.is_array()) {
        for (std::size_t i = 0; i < visuals.size(); ++i) {
            config._visualData.push_back(
                LoadVisual(visuals[i], fmt::format("{} visual_data[{}]", source, i)));
        }
    }
    // Unlike stages, entries are not refused one by one, so this happens only when the list is
    // missing, empty or not an array.
    if (config._visualData.empty()) {
        reader.Warn("no visual entry; a default one kept");
        config._visualData.push_back(RegionRushStageVisualData{});
    }
    const nlohmann::json& remote = reader.Child("remote_config_data");
    // Without this object the remote settings keep the defaults of their struct.
    if (remote.is_object()) {
        platform::JsonRecordReader remoteReader(remote, source + " remote_config_data", Owner);
        remoteReader.Read("ignore_remote_config", config._remoteConfigData.IgnoreRemoteConfig);
        remoteReader.Read("is_enabled", config._remoteConfigData.IsEnabled);
        remoteReader.Read("activate_from_level", config._remoteConfigData.ActivateFromLevel);
    }
    config.ReportMissingVisuals(source);
    return config;
}

// Only logs and changes nothing, so it can be run again after each stage update. With three stages
// and entries for regions 1 and 2, it warns once, for stage 3.
void RegionRushConfig::ReportMissingVisuals(const std::string& source) const {
    for (std::size_t i = 0; i < _stagesData.size(); ++i) {
        // Region numbers start at 1 while the vector starts at 0, so index 0 looks for region 1.
        const int number = static_cast<int>(i) + 1;
        bool found = false;
        for (const auto& visual : _visualData) {
            found = found || visual.RegionNumber == number;
        }
        if (!found) {
            platform::Log::Warning(
                Owner, "Load",
                fmt::format("{}: stage {} has no visual entry; the first one is used", source, number));
        }
    }
}

}  // namespace brevok::RegionRush
