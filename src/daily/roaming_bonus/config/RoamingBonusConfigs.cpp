/*
 * Reads the drone's settings from a JSON object into plain records, keeping whatever is usable.
 * Load starts from a default asset and goes through the sections in turn, wrapping each object in
 * a Reader that knows its place in the file for log lines. Scalars that are absent or of the wrong
 * kind keep their defaults, while a reward or group whose type name isn't recognised is dropped as
 * a whole. Problems are logged as warnings and loading goes on.
 */
#include "daily/roaming_bonus/config/RoamingBonusConfigs.h"

#include <initializer_list>

#include "platform/core/Log.h"

namespace brevok::RoamingBonus {

namespace {

constexpr const char* ClassName = "RoamingBonusConfigsAsset";

// A view of one JSON value plus its place for messages. It keeps a reference, so the JSON must
// outlive the Reader.
class Reader {
public:
    Reader(const nlohmann::json& json, std::string place) : _json(json), _place(std::move(place)) {}

    // Only reports; it changes nothing. Call it before Read, because Read returns silently on a
    // value that isn't an object and this is where that gets logged.
    void Known(std::initializer_list<std::string_view> keys) const {
        if (!_json.is_object()) {
            Warn("is not an object");
            return;
        }
        for (const auto& [key, value] : _json.items()) {
            bool known = false;
            for (std::string_view name : keys) {
                known = known || key == name;
            }
            if (!known) {
                Warn("has the unknown key \"" + key + "\", skipped");
            }
        }
    }
    // Leaves out untouched unless the key exists with a fitting kind, so the caller must set the
    // default first.
    template <class T>
    void Read(std::string_view key, T& out) const {
        if (!_json.is_object() || !_json.contains(key)) {
            return;
        }
        const nlohmann::json& value = _json.at(std::string(key));
        // The order matters: bool also counts as an integral type, so it has to be tested before
        // the integer case. An int field refuses 5.0, while a float field accepts both 12 and
        // 12.5.
        const bool fits = std::is_same_v<T, bool>          ? value.is_boolean()
                          : std::is_same_v<T, std::string> ? value.is_string()
                          : std::is_integral_v<T>          ? value.is_number_integer()
                                                           : value.is_number();
        if (!fits) {
            Warn("\"" + std::string(key) + "\" has a value of the wrong kind; the default stands");
            return;
        }
        out = value.get<T>();
    }
    void Warn(const std::string& text) const {
        platform::Log::Warning(ClassName, "Load", _place + " " + text);
    }

private:
    const nlohmann::json& _json;
    std::string _place;
};

// Accepts just these two names, spelled exactly as MemberName gives them, even if the enum has
// more. On false, type is left as it was.
bool TryReadCostType(const std::string& name, app::ECostType& type) {
    for (app::ECostType candidate : {app::ECostType::FREE, app::ECostType::ADS}) {
        if (name == app::CostTypeExtensions::MemberName(candidate)) {
            type = candidate;
            return true;
        }
    }
    return false;
}

}  // namespace

void RoamingBonusCommonDataConfig::Setup(int availableFromLevel, int minCooldownSeconds,
                                         int maxCooldownSeconds, float moveTimeSeconds,
                                         int dailyMaxShowCount) {
    _availableFromLevel = availableFromLevel;
    _minCooldownSeconds = minCooldownSeconds;
    _maxCooldownSeconds = maxCooldownSeconds;
    _moveTimeSeconds = moveTimeSeconds;
    _dailyMaxShowCount = dailyMaxShowCount;
}

RoamingBonusConfigsAsset RoamingBonusConfigsAsset::Load(const nlohmann::json& json, std::string_view source) {
    RoamingBonusConfigsAsset asset;
    const std::string file(source);
    Reader root(json, file);
    root.Known({"common", "remote", "rewardGroups", "visuals"});
    if (!json.is_object()) {
        return asset;
    }
    if (json.contains("common")) {
        Reader common(json["common"], file + " common");
        common.Known({"AvailableFromLevel", "MinCooldownSeconds", "MaxCooldownSeconds", "MoveTimeSeconds",
                      "DailyMaxShowCount"});
        // The fields are private and Setup replaces all five at once, so the locals start from the
        // current defaults. With only MinCooldownSeconds given as 90, Setup receives 5, 90, 180,
        // 12.0 and 5.
        int level = asset.Common.AvailableFromLevel();
        int minCooldown = asset.Common.MinCooldownSeconds();
        int maxCooldown = asset.Common.MaxCooldownSeconds();
        float moveTime = asset.Common.MoveTimeSeconds();
        int dailyMax = asset.Common.DailyMaxShowCount();
        common.Read("AvailableFromLevel", level);
        common.Read("MinCooldownSeconds", minCooldown);
        common.Read("MaxCooldownSeconds", maxCooldown);
        common.Read("MoveTimeSeconds", moveTime);
        common.Read("DailyMaxShowCount", dailyMax);
        asset.Common.Setup(level, minCooldown, maxCooldown, moveTime, dailyMax);
    }
    if (json.contains("remote")) {
        Reader remote(json["remote"], file + " remote");
        remote.Known({"IgnoreRemoteConfig", "IsEnabled"});
        remote.Read("IgnoreRemoteConfig", asset.Remote.IgnoreRemoteConfig);
        remote.Read("IsEnabled", asset.Remote.IsEnabled);
    }
    std::vector<RoamingBonusRewardGroupData> groups;
    // Mixing an element with a temporary makes the conditional produce a copy, which this const
    // reference keeps alive to the end of the function. The Readers below refer into it. The
    // contains test is required, as operator[] on const JSON must not be given a missing key.
    const nlohmann::json& groupsJson =
        json.contains("rewardGroups") ? json["rewardGroups"] : nlohmann::json::array();
    for (std::size_t i = 0; groupsJson.is_array() && i < groupsJson.size(); ++i) {
        // The index is the position in the file, so skipped groups don't shift the numbers in
        // later messages.
        const std::string place = file + " rewardGroups[" + std::to_string(i) + "]";
        Reader group(groupsJson[i], place);
        group.Known({"Id", "CostType", "Rewards"});
        std::string id;
        // A group with no CostType, or one that isn't a string, counts as FREE. A string that is
        // neither name, such as "GEMS", drops the group instead.
        std::string costName = "FREE";
        group.Read("Id", id);
        group.Read("CostType", costName);
        app::ECostType costType = app::ECostType::FREE;
        if (!TryReadCostType(costName, costType)) {
            group.Warn("has the cost type \"" + costName + "\", which is neither FREE nor ADS; skipped");
            continue;
        }
        std::vector<RoamingBonusRewardData> rewards;
        // The object test comes first because a group entry may be a bare number or string; such
        // an entry simply has no rewards.
        const nlohmann::json& rewardsJson = groupsJson[i].is_object() && groupsJson[i].contains("Rewards")
                                                ? groupsJson[i]["Rewards"]
                                                : nlohmann::json::array();
        for (std::size_t r = 0; rewardsJson.is_array() && r < rewardsJson.size(); ++r) {
            Reader reward(rewardsJson[r], place + " Rewards[" + std::to_string(r) + "]");
            reward.Known({"RewardType", "RewardId", "RewardAmount"});
            std::string typeName;
            RoamingBonusRewardData data;
            reward.Read("RewardType", typeName);
            reward.Read("RewardId", data.RewardId);
            reward.Read("RewardAmount", data.RewardAmount);
            // An unrecognised type removes this reward alone. With three rewards and a bad second
            // one, the group keeps the first and third in order.
            if (!project::Rewards::RewardTypeExtensions::TryParse(typeName, data.RewardType)) {
                reward.Warn("has the unknown reward type \"" + typeName + "\"; skipped");
                continue;
            }
            rewards.push_back(std::move(data));
        }
        RoamingBonusRewardGroupData data;
        data.Setup(std::move(id), costType, std::move(rewards));
        groups.push_back(std::move(data));
    }
    asset.RewardGroups.Setup(std::move(groups));
    const nlohmann::json& visualsJson = json.contains("visuals") ? json["visuals"] : nlohmann::json::array();
    // A section that isn't an array is passed over without a message. Each array entry yields one
    // item, so positions in Items match those in the file.
    for (std::size_t i = 0; visualsJson.is_array() && i < visualsJson.size(); ++i) {
        Reader visual(visualsJson[i], file + " visuals[" + std::to_string(i) + "]");
        visual.Known({"UIEntity"});
        RoamingBonusVisualConfig config;
        visual.Read("UIEntity", config.UIEntity);
        asset.Visuals.Items.push_back(std::move(config));
    }
    return asset;
}

}  // namespace brevok::RoamingBonus
